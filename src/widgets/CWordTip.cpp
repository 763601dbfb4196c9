#include "widgets/CWordTip.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <numeric>

#include "engine/model/AttributeNames.h"
#include "platform/Positions.h"
#include "platform/ui/Fonts.h"

namespace widgets {
namespace {

constexpr int kWidth = 100;
constexpr int kLineHeight = 12;
const QColor kBackground(255, 255, 210);

QFont TipFont() {
    platform::ui::InstallFontSubstitutions();
    QFont font(QString::fromUtf8("ＭＳ Ｐゴシック"));
    font.setPixelSize(10);
    font.setBold(true);
    return font;
}

}  // namespace

CWordTip::CWordTip(QWidget* owner, bool child)
    : QWidget(owner, child ? Qt::Widget : Qt::ToolTip | Qt::FramelessWindowHint), child_(child) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFont(TipFont());
    hide();
    Resize();
}

void CWordTip::Show(bool show) {
    move(position_);
    if (show) {
        QWidget::show();
        if (!child_) raise();
    } else {
        hide();
    }
    update();
    shown_ = show;
}

void CWordTip::SetAttributes(const engine::Corpus* corpus) {
    if (corpus) attributes_ = corpus->attributes;
    Resize();
}

void CWordTip::SetWord(const engine::KwicProperty& word) {
    word_ = word;
    Resize();
    update();
}

void CWordTip::ClearWord() {
    word_.reset();
    update();
}

std::vector<int> CWordTip::Lines() const {
    if (attributes_) return *attributes_;
    std::vector<int> all(engine::kAttributeCount);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

void CWordTip::Resize() {
    // The drawn size is 100 pixels wide; a value wider than that widens the tip rather than being cut.
    int width = kWidth;
    if (word_) {
        const QFontMetrics metrics(font());
        for (int attribute : Lines()) {
            if (attribute < 0 || attribute >= engine::kAttributeCount) continue;
            width = std::max(width, metrics.horizontalAdvance(word_->GetValue(attribute)) + 6);
        }
    }
    resize(width, kLineHeight * platform::IntSize(Lines()) + 4);
}

void CWordTip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!word_) return;
    const QFontMetrics metrics(font());
    int baseline = 2 + metrics.ascent() - kLineHeight;
    for (const int attribute : Lines()) {
        baseline += kLineHeight;
        if (attribute < 0 || attribute >= engine::kAttributeCount) continue;
        const QString& value = word_->GetValue(attribute);
        if (value.isEmpty()) continue;
        painter.drawText(2, baseline, value);
    }
}

}  // namespace widgets
