/*
 * Drives the word tip with two single-shot timers, one delaying its appearance and one ending it.
 * Hover feeds it words, Show places and displays the tip, and Hide stops both timers.
 */
#include "borvo/WordTipSchedule.h"

#include "widgets/CWordTip.h"

namespace borvo {

WordTipSchedule::WordTipSchedule(widgets::CWordTip& tip, std::function<QPoint(QSize)> corner, QObject* parent)
    : QObject(parent), tip_(tip), corner_(std::move(corner)) {
    showTimer_.setSingleShot(true);
    showTimer_.setInterval(kShowDelayMs);
    hideTimer_.setSingleShot(true);
    hideTimer_.setInterval(kShownMs);
    connect(&showTimer_, &QTimer::timeout, this, &WordTipSchedule::Show);
    connect(&hideTimer_, &QTimer::timeout, this, &WordTipSchedule::Hide);
}

// While the tip is hidden, each new word restarts the delay. Hovering again over the word already
// shown changes nothing, so its five seconds run on.
void WordTipSchedule::Hover(const engine::KwicProperty& word) {
    showTimer_.stop();
    tip_.SetWord(word);
    if (!tip_.IsShown()) {
        showTimer_.start();
    } else if (!shown_ || !(*shown_ == word)) {
        Show();
    }
}

void WordTipSchedule::Show() {
    showTimer_.stop();
    // The place depends on the tip's size, so the word must be set before this.
    tip_.SetPosition(corner_(tip_.size()));
    tip_.Show(true);
    shown_ = tip_.Word();
    hideTimer_.start();
}

void WordTipSchedule::Hide() {
    showTimer_.stop();
    hideTimer_.stop();
    shown_.reset();
    tip_.Show(false);
}

}  // namespace borvo
