#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <optional>

#include "engine/model/KwicProperty.h"

namespace widgets {
class CWordTip;
}

namespace borvo {

// When and where the editor's word tip shows: 300 ms after the pointer comes to rest on a word, at once for another
// word while it is shown, and for 5 s each time; it stands near the top right corner of the window, where it hides
// no word of the tree.
class WordTipSchedule : public QObject {
    Q_OBJECT

public:
    static constexpr int kShowDelayMs = 300;
    static constexpr int kShownMs = 5000;

    // `corner` gives the tip's place on the screen for its size.
    WordTipSchedule(widgets::CWordTip& tip, std::function<QPoint(QSize)> corner, QObject* parent);

    void Hover(const engine::KwicProperty& word);
    // The pointer left the words, the window lost the focus, or another sentence is shown.
    void Hide();

private:
    void Show();

    widgets::CWordTip& tip_;
    std::function<QPoint(QSize)> corner_;
    QTimer showTimer_;
    QTimer hideTimer_;
    std::optional<engine::KwicProperty> shown_;
};

}  // namespace borvo
