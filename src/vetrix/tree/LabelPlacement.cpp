/*
 * Turns each curve into a polyline, then gives the labels their places one after another, from the
 * arc with the smallest horizontal span to the widest. For each arc it builds a list of places in
 * order of preference, scores each by the boxes, lines and already placed labels it touches, and
 * stops at the first that scores 0. Labels placed earlier stay put, so the order shapes the
 * result, which is still indexed like `curves`.
 */
#include "vetrix/tree/LabelPlacement.h"

#include <QLineF>
#include <QPolygonF>

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "vetrix/tree/TreeLayout.h"

namespace vetrix {
namespace {

constexpr int kSteps = 64;
// Where along its arc a label may go, the middle first.
constexpr double kAlong[] = {0.5, 0.42, 0.58, 0.34, 0.66, 0.26, 0.74, 0.18, 0.82};

// Both ends are included, so the line has 65 points and is never empty, which FirstPlace relies
// on.
QPolygonF Sampled(const std::array<QPoint, 4>& curve) {
    QPolygonF points;
    for (int i = 0; i <= kSteps; ++i) points << PointOnCurve(curve, double(i) / kSteps);
    return points;
}

// Whether the segment from a to b passes through the rectangle (Liang-Barsky clipping).
bool Crosses(QPointF a, QPointF b, const QRectF& r) {
    // The part of the segment from t0 to t1 is what remains inside the edges tried so far; p < 0
    // means the segment enters across that edge, p > 0 that it leaves. From (0,0) to (10,0) with x
    // edges 4 and 6, t0 becomes 0.4 and t1 0.6, so it crosses. Touching an edge counts too.
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // Parallel to this edge: the segment lies wholly on one side, and a negative q is the
            // outer one.
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        if (p[i] > 0) t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

bool Covers(const QRect& label, const QPolygonF& line) {
    const QRectF area = QRectF(label).adjusted(-1, -1, 1, 1);
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        if (Crosses(line[i], line[i + 1], area)) return true;
    }
    return false;
}

// The label's first place: above the middle of the control points, but no higher above the curve's top than a
// short arc's label stands.
QRect FirstPlace(const std::array<QPoint, 4>& curve, const QPolygonF& line, QSize size, double zoom) {
    const int m = (curve[1].x() + curve[2].x()) / 2;
    const int n = (curve[1].y() + curve[2].y()) / 2;
    QRect area(QPoint(m + Zoomed(5, zoom), n - Zoomed(5, zoom) - size.height()), size);
    const auto top = std::min_element(line.begin(), line.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    // With ends at y 100, control points at y 0 and zoom 1, the curve's top is at 25 while the
    // label's bottom would be at -6; it is lowered to 15.
    const int highest = static_cast<int>(top->y()) - Zoomed(10, zoom);
    if (area.bottom() < highest) area.moveBottom(highest);
    return area;
}

std::vector<QRect> Candidates(const std::array<QPoint, 4>& curve, const QPolygonF& line, QSize size, double zoom) {
    std::vector<QRect> places{FirstPlace(curve, line, size, zoom)};
    // The added 1 keeps a gap at small zooms, where the scaled margin is cut to 0.
    const int margin = Zoomed(3, zoom) + 1;
    for (int rise = 0; rise < 3; ++rise) {
        for (const double t : kAlong) {
            const QPoint at = PointOnCurve(curve, t).toPoint();
            const int left = at.x() - size.width() / 2;
            // For a height of 10, a margin of 4 and a curve point at y 50, the tops are 36, 26 and
            // 16 as `rise` grows.
            const int above = at.y() - margin - size.height() * (rise + 1);
            places.emplace_back(QPoint(left, above), size);
            if (rise == 0) places.emplace_back(QPoint(left, at.y() + margin), size);  // below the line
        }
    }
    return places;
}

}  // namespace

QPointF PointOnCurve(const std::array<QPoint, 4>& c, double t) {
    const double u = 1 - t;
    return QPointF(c[0]) * (u * u * u) + QPointF(c[1]) * (3 * u * u * t) + QPointF(c[2]) * (3 * u * t * t) +
           QPointF(c[3]) * (t * t * t);
}

std::vector<QRect> PlaceArcLabels(const std::vector<std::array<QPoint, 4>>& curves, QSize label, double zoom,
                                  const std::vector<QRect>& boxes) {
    // A label on a box would hide its words: any other place is better.
    constexpr int kOnBox = 1000;
    std::vector<QPolygonF> lines;
    std::vector<QRectF> reach;  // each line's bounds, so that most lines are passed over at once
    for (const auto& curve : curves) {
        lines.push_back(Sampled(curve));
        // The 2 pixels exceed the 1 by which Covers grows a label, so this quick test drops no
        // line that Covers would find.
        reach.push_back(lines.back().boundingRect().adjusted(-2, -2, 2, 2));
    }
    std::vector<std::size_t> order(curves.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::abs(curves[a][3].x() - curves[a][0].x()) < std::abs(curves[b][3].x() - curves[b][0].x());
    });
    std::vector<QRect> placed(curves.size());
    std::vector<bool> done(curves.size(), false);
    for (const std::size_t i : order) {
        int fewest = -1;
        for (const QRect& place : Candidates(curves[i], lines[i], label, zoom)) {
            int covered = 0;
            for (const QRect& box : boxes) {
                if (place.intersects(box)) covered += kOnBox;
            }
            for (std::size_t j = 0; j < curves.size(); ++j) {
                // The arc's own line is counted too, since j also takes the value i.
                if (reach[j].intersects(QRectF(place)) && Covers(place, lines[j])) ++covered;
                if (done[j] && place.intersects(placed[j])) ++covered;
            }
            // Only a strictly lower score replaces a place, so on a tie the earlier candidate
            // wins.
            if (fewest < 0 || covered < fewest) {
                fewest = covered;
                placed[i] = place;
            }
            if (covered == 0) break;
        }
        done[i] = true;
    }
    return placed;
}

}  // namespace vetrix
