#include "zenko/worksheet/KwicHover.h"

#include "engine/link/EngineEncoding.h"
#include "kwicoption/AppSettings.h"
#include "widgets/CWordTip.h"
#include "zenko/worksheet/CZenkoDoc.h"

namespace zenko {
namespace {

constexpr int kRestMs = 200;
constexpr int kShowMs = 10000;
constexpr int kBibLimit = 64;

}  // namespace

KwicHover::KwicHover(CZenkoDoc* document, widgets::CWordTip* tip, RowLayout layout, QObject* parent)
    : QObject(parent), document_(document), tip_(tip), layout_(std::move(layout)) {
    showTimer_.setSingleShot(true);
    hideTimer_.setSingleShot(true);
    connect(&showTimer_, &QTimer::timeout, this, &KwicHover::ShowTip);
    connect(&hideTimer_, &QTimer::timeout, this, &KwicHover::HideTip);
    connect(document, &CZenkoDoc::itemsChanged, this, &KwicHover::Forget);
}

void KwicHover::Track(QPoint point, QPoint global, int row) {
    if (lastPoint_ == point) return;
    lastPoint_ = point;
    showTimer_.stop();
    word_.reset();
    const engine::KwicItem* item = document_->GetItem(row);
    if (!item) {
        HideTip();
        bytePosition_ = -1;
        target_.clear();
        emit statusText(QString());
        return;
    }
    const engine::Encoding encoding = engine::EngineEncoding();
    bytePosition_ = item->GetLeftStartOffset(encoding);
    target_ = item->GetTargetName();
    if (row != lastRow_) {
        lastRow_ = row;
        rects_ = layout_(row);
    }
    for (const KwicWordRect& rect : rects_) {
        if (rect.rect.contains(point)) {
            word_ = rect.word;
            break;
        }
        bytePosition_ += rect.word.GetMorphByteLength(encoding);
    }
    if (word_ && word_->IsMorphOnly()) {
        HideTip();
        return;
    }
    if (word_) {
        if (kwicoption::GetAppSettings().Get(kwicoption::setting::ShowWordTip)) {
            tip_->SetPosition(global + QPoint(0, 20));
            tip_->SetWord(*word_);
            if (!tip_->IsShown()) {
                showTimer_.start(kRestMs);
            } else if (lastShown_ != word_) {
                ShowTip();
            }
        }
        emit wordHovered(*word_);
    } else {
        HideTip();
    }
    QString bib = item->GetBib();
    if (bib.size() > kBibLimit) bib = bib.left(kBibLimit) + QStringLiteral("...");
    emit statusText(QStringLiteral("bibinfo=[") + bib + u']');
}

void KwicHover::ShowTip() {
    showTimer_.stop();
    tip_->Show(true);
    lastShown_ = tip_->Word();
    hideTimer_.start(kShowMs);
}

void KwicHover::HideTip() {
    showTimer_.stop();
    hideTimer_.stop();
    tip_->Show(false);
}

void KwicHover::Forget() {
    rects_.clear();
    lastRow_ = -1;
    lastShown_.reset();
    lastPoint_.reset();
}

}  // namespace zenko
