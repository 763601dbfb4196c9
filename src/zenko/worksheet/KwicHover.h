#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

#include "engine/model/KwicProperty.h"
#include "zenko/worksheet/KwicRowPainter.h"

namespace widgets {
class CWordTip;
}

namespace zenko {

class CZenkoDoc;

// Which word of the KWIC list the mouse rests on: it shows the word tip after a rest of 200 ms, for 10 s, tells
// the guide bar the word and the status bar the item's bibliographic text. It keeps the word rectangles of one
// row by its number, and forgets them whenever the document changes, so nothing points into an item that is gone.
class KwicHover : public QObject {
    Q_OBJECT

public:
    using RowLayout = std::function<std::vector<KwicWordRect>(int row)>;
    KwicHover(CZenkoDoc* document, widgets::CWordTip* tip, RowLayout layout, QObject* parent);

    // The point in the viewport's coordinates and in the screen's, and the row under it (-1 for none).
    void Track(QPoint point, QPoint global, int row);
    void Forget();
    void HideTip();
    const std::optional<engine::KwicProperty>& HoveredWord() const { return word_; }
    int HoveredBytePosition() const { return bytePosition_; }
    const QString& HoveredTarget() const { return target_; }

signals:
    void statusText(const QString& text);
    void wordHovered(const engine::KwicProperty& word);

private:
    void ShowTip();

    CZenkoDoc* document_;
    widgets::CWordTip* tip_;
    RowLayout layout_;
    QTimer showTimer_, hideTimer_;
    std::optional<QPoint> lastPoint_;
    int lastRow_ = -1;
    std::vector<KwicWordRect> rects_;
    std::optional<engine::KwicProperty> word_, lastShown_;
    int bytePosition_ = -1;
    QString target_;
};

}  // namespace zenko
