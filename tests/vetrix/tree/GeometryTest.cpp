#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "platform/Positions.h"
#include "vetrix/tree/ArrowPick.h"
#include "vetrix/tree/CDepArrow.h"
#include "vetrix/tree/CDepArrow_Arc.h"
#include "vetrix/tree/LabelPlacement.h"
#include "vetrix/tree/TreeLayout.h"

namespace vetrix {
namespace {

TEST(TreeLayout, RowPushesWiderBoxesRightAndStaircaseStepsEvenly) {
    const std::vector<std::vector<int>> widths = {{30}, {30, 40}, {}};
    const TreeLayout row = TreeLayout::Compute(widths, 16, 1.0, TreeMode::Horizontal);
    ASSERT_EQ(row.Boxes().size(), 3U);
    const auto& boxes = row.Boxes();
    EXPECT_EQ(boxes[0].frame, QRect(10, 10, 6 + 30 + 6, 24));
    EXPECT_EQ(boxes[0].button, QRect(boxes[0].frame.right() + 4, boxes[0].frame.bottom() - 13, 14, 14));
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].frame.left(), boxes[i - 1].button.right() + 1 + 10);
        EXPECT_EQ(boxes[i].frame.top(), 10);
    }
    EXPECT_EQ(boxes[1].frame.width(), 6 + 30 + 6 + 40 + 6);
    EXPECT_EQ(boxes[2].frame.size(), QSize(20, 20));  // the final box

    const TreeLayout stairs = TreeLayout::Compute(widths, 16, 1.5, TreeMode::Diagonal);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(stairs.Boxes()[k].frame.topLeft(),
                  QPoint(15 + platform::ToInt(k) * 75, 15 + platform::ToInt(k) * 60));
    }
    EXPECT_EQ(stairs.Boxes()[2].frame.size(), QSize(30, 30));
}

TEST(TreeLayout, RowStandsAboveTheBottomAndGapsLieBetweenWords) {
    TreeLayout row = TreeLayout::Compute({{30, 40, 20}, {}}, 16, 1.0, TreeMode::Horizontal);
    EXPECT_EQ(row.AlignToBottom(400), 400 - 10 - 100);
    EXPECT_EQ(row.Boxes()[0].frame.top(), 300);
    EXPECT_EQ(row.Extent().top(), 300);
    // words at 6..36, 42..82, 88..108 within the box
    EXPECT_EQ(row.GapAt(0, 39), 0);
    EXPECT_EQ(row.GapAt(0, 34), 0);
    EXPECT_EQ(row.GapAt(0, 33), -1);  // on the word
    EXPECT_EQ(row.GapAt(0, 85), 1);
    EXPECT_EQ(row.GapAt(0, 110), -1);  // no gap after the last word
    EXPECT_EQ(row.WordAt(0, row.Boxes()[0].frame.topLeft() + QPoint(50, 10)), 1);

    TreeLayout stairs = TreeLayout::Compute({{30}, {}}, 16, 1.0, TreeMode::Diagonal);
    EXPECT_EQ(stairs.AlignToBottom(400), 0);
}

TEST(DepArrow, StraightArrowHitsItsLabelItsEndAndItsLine) {
    CDepArrow arrow;
    arrow.SetSourceRect(QRect(10, 10, 50, 24));  // left bottom (10, 34)
    arrow.SetTargetRect(QRect(60, 50, 50, 24));  // left bottom (60, 74)
    EXPECT_EQ(arrow.First(), QPoint(18, 34));
    EXPECT_EQ(arrow.Last(), QPoint(58, 58));
    EXPECT_EQ(arrow.Corner(), QPoint(18, 58));
    EXPECT_EQ(arrow.HitTest(QPoint(50, 62)), IDepArrow::End);
    EXPECT_EQ(arrow.HitTest(QPoint(58, 54)), IDepArrow::End);
    EXPECT_EQ(arrow.HitTest(QPoint(18, 34)), IDepArrow::Start);
    EXPECT_EQ(arrow.HitTest(QPoint(18, 45)), IDepArrow::Line);
    EXPECT_EQ(arrow.HitTest(QPoint(25, 45)), IDepArrow::Label);
    EXPECT_EQ(arrow.HitTest(QPoint(40, 20)), IDepArrow::Nothing);

    CDepArrow back;
    back.SetSourceRect(QRect(100, 10, 50, 24));
    back.SetTargetRect(QRect(10, 10, 50, 24));
    EXPECT_EQ(back.First(), QPoint(100, 26));
    EXPECT_EQ(back.Last(), QPoint(26, 34));
}

TEST(DepArrow, ArcRisesOverTheRowAndItsLabelAreaIsAboveTheMiddle) {
    CDepArrow_Arc arc;
    arc.SetSourceRect(QRect(10, 300, 100, 24));   // top centre (60, 300)
    arc.SetTargetRect(QRect(310, 300, 100, 24));  // lands at (318, 300)
    const auto curve = arc.Curve();
    EXPECT_EQ(curve[0], QPoint(60, 300));
    EXPECT_EQ(curve[3], QPoint(318, 300));
    EXPECT_LT(curve[1].y(), 300);
    const QRect label = arc.LabelRect();
    EXPECT_EQ(arc.HitTest(label.center()), IDepArrow::Label);
    EXPECT_EQ(arc.HitTest(QPoint(314, 303)), IDepArrow::End);
    EXPECT_EQ(arc.HitTest(QPoint(60, 300)), IDepArrow::Start);
    EXPECT_EQ(arc.HitTest(QPoint(180, 250)), IDepArrow::Nothing);

    CDepArrow_Arc left;
    left.SetSourceRect(QRect(310, 300, 100, 24));
    left.SetTargetRect(QRect(10, 300, 100, 24));
    EXPECT_EQ(left.Curve()[3], QPoint(90, 300));
}

// The colour that a pixel of the line has when it is drawn in a state.
QColor Drawn(IDepArrow& arrow, IDepArrow::State state, QPoint probe) {
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    arrow.Draw(painter, 1.0, false, state, QStringLiteral("D"));
    painter.end();
    return image.pixelColor(probe);
}

TEST(DepArrow, SelectedIsRedEvenWhenCrossingAndCrossingIsOrange) {
    CDepArrow arrow;
    arrow.SetSourceRect(QRect(10, 10, 50, 24));
    arrow.SetTargetRect(QRect(60, 50, 50, 24));
    const QPoint onLine(18, 45);
    EXPECT_EQ(Drawn(arrow, IDepArrow::State::Selected, onLine), QColor(255, 0, 0));
    EXPECT_EQ(Drawn(arrow, IDepArrow::State::Crossing, onLine), QColor(255, 140, 0));
    EXPECT_EQ(Drawn(arrow, IDepArrow::State::Plain, onLine), QColor(128, 128, 128));
}

// The point of the arc's curve at parameter t.
QPoint OnCurve(const CDepArrow_Arc& arc, double t) {
    const auto c = arc.Curve();
    const double u = 1 - t;
    const QPointF p = QPointF(c[0]) * (u * u * u) + QPointF(c[1]) * (3 * u * u * t) + QPointF(c[2]) * (3 * u * t * t) +
                      QPointF(c[3]) * (t * t * t);
    return p.toPoint();
}

// Four arcs into one head, three from the left and one from the right: wherever the user presses on one of them,
// near its end too, where the lines of the three from the left run together, that one is taken; a label area
// takes its own arrow.
TEST(ArrowPick, ThePressTakesTheArrowWhoseLineIsNearest) {
    std::vector<std::unique_ptr<IDepArrow>> arrows;
    const QRect head(600, 300, 60, 24);
    for (const int left : {10, 250, 480, 800}) {
        auto arc = std::make_unique<CDepArrow_Arc>();
        arc->SetSourceRect(QRect(left, 300, 60, 24));
        arc->SetTargetRect(head);
        arrows.push_back(std::move(arc));
    }
    const auto arc = [&](std::size_t i) -> const CDepArrow_Arc& {
        return static_cast<const CDepArrow_Arc&>(*arrows[i]);
    };
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        for (const double t : {0.3, 0.6, 0.9}) {
            const QPoint point = OnCurve(arc(i), t);
            const ArrowPick pick = PickArrow(arrows, point);
            EXPECT_EQ(pick.index, platform::ToInt(i)) << i << " at " << t;
            EXPECT_NE(pick.hit, IDepArrow::Nothing);
        }
    }
    // Where the three from the left land, each is taken by a press just off its own line.
    const QPoint end = arc(0).Curve()[3];
    EXPECT_EQ(PickArrow(arrows, end + QPoint(-6, -3)).hit, IDepArrow::End);
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        EXPECT_EQ(PickArrow(arrows, arc(i).LabelRect().center()).index, platform::ToInt(i));
        EXPECT_EQ(PickArrow(arrows, arc(i).LabelRect().center()).hit, IDepArrow::Label);
    }
    EXPECT_EQ(PickArrow(arrows, QPoint(5, 5)).index, -1);
}

// Arcs of a row standing on boxes at these left edges, each box 60 pixels wide.
std::vector<std::unique_ptr<CDepArrow_Arc>> Arcs(const std::vector<std::pair<int, int>>& spans) {
    std::vector<std::unique_ptr<CDepArrow_Arc>> arcs;
    for (const auto& [from, to] : spans) {
        auto arc = std::make_unique<CDepArrow_Arc>();
        arc->SetSourceRect(QRect(from, 300, 60, 24));
        arc->SetTargetRect(QRect(to, 300, 60, 24));
        arcs.push_back(std::move(arc));
    }
    return arcs;
}

// The boxes of those arcs, 60 by 24 at the row's height.
std::vector<QRect> BoxesOf(const std::vector<std::pair<int, int>>& spans) {
    std::vector<QRect> boxes;
    for (const auto& [from, to] : spans) {
        for (const int left : {from, to}) boxes.emplace_back(left, 300, 60, 24);
    }
    return boxes;
}

std::vector<QRect> Placed(const std::vector<std::unique_ptr<CDepArrow_Arc>>& arcs,
                          const std::vector<QRect>& boxes = {}) {
    std::vector<std::array<QPoint, 4>> curves;
    for (const auto& arc : arcs) curves.push_back(arc->Curve());
    return PlaceArcLabels(curves, QSize(22, 19), 1.0, boxes);
}

// The pixels that the arcs' lines cover, drawn as the window draws them.
QImage Lines(const std::vector<std::unique_ptr<CDepArrow_Arc>>& arcs) {
    QImage image(1400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const auto& arc : arcs) arc->Draw(painter, 1.0, false, IDepArrow::State::Plain, QString());
    return image;
}

bool Clear(const QImage& lines, const QRect& label) {
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            if (lines.pixelColor(x, y) != Qt::white) return false;
        }
    }
    return true;
}

// A label stands where its arc rises highest, just above it, however long the arc; a short arc's stands where it
// always stood.
TEST(LabelPlacement, ALoneArcsLabelStandsJustAboveItsTop) {
    for (const int to : {100, 300, 700, 1200}) {
        const auto arcs = Arcs({{10, to}});
        const QRect label = Placed(arcs)[0];
        double top = 1e9;
        for (double t = 0; t <= 1; t += 0.01) top = std::min(top, PointOnCurve(arcs[0]->Curve(), t).y());
        EXPECT_LT(label.bottom(), top) << to;
        EXPECT_GE(label.bottom(), top - 14) << to;
        EXPECT_TRUE(Clear(Lines(arcs), label)) << to;
    }
    const auto shortArc = Arcs({{10, 100}});
    const auto c = shortArc[0]->Curve();
    const QPoint middle((c[1].x() + c[2].x()) / 2, (c[1].y() + c[2].y()) / 2);
    EXPECT_EQ(Placed(shortArc)[0].bottomLeft(), middle + QPoint(5, -6));
}

// Five arcs into one head, and arcs over them: no label covers a line, a box or another label, and each lies
// nearer to its own arc than to any other, so that it can be told whose it is. The last is a short arc under a long
// one that comes down onto its head, where a label below the arc would stand on the boxes.
TEST(LabelPlacement, CrowdedArcsGetLabelsOffEveryLineAndBoxEachBesideItsOwnArc) {
    const std::vector<std::pair<int, int>> spans{{10, 500},  {110, 500}, {210, 500}, {310, 500}, {410, 500}, {500, 900},
                                                 {600, 900}, {700, 900}, {800, 900}, {10, 1000}, {900, 1000}};
    const auto arcs = Arcs(spans);
    const std::vector<QRect> boxes = BoxesOf(spans);
    const std::vector<QRect> labels = Placed(arcs, boxes);
    const QImage lines = Lines(arcs);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (const QRect& box : boxes) EXPECT_FALSE(labels[i].intersects(box)) << i;
        EXPECT_TRUE(Clear(lines, labels[i])) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(labels[i].intersects(labels[j])) << i << " " << j;
        const QPoint centre = labels[i].center();
        for (std::size_t j = 0; j < arcs.size(); ++j) {
            if (j == i) continue;
            EXPECT_LT(arcs[i]->Distance(centre), arcs[j]->Distance(centre)) << i << " " << j;
        }
    }
}

}  // namespace
}  // namespace vetrix
