#pragma once

#include <QPoint>
#include <QRect>

#include <array>
#include <vector>

namespace vetrix {

// Where the labels of a row's arcs go, each given by its curve's four points, in client pixels. A label stands
// above the middle of its arc, as near to the curve's top as a short arc's is, so that a long arc's label does not
// float high above it. Where that place would cover a line, its own included, another label or one of the
// `boxes`, the label moves along its arc, above the line or below it, and then further above it, to the first place
// that is clear, or else to the one that covers least; it never covers a box. Short arcs are placed first, since
// they have the least room. `label` is the size a label takes, as drawn and as clicked; `zoom` scales the margins.
std::vector<QRect> PlaceArcLabels(const std::vector<std::array<QPoint, 4>>& curves, QSize label, double zoom,
                                  const std::vector<QRect>& boxes = {});

// The point of a curve at parameter t from 0 to 1.
QPointF PointOnCurve(const std::array<QPoint, 4>& curve, double t);

}  // namespace vetrix
