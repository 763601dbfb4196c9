/*
 * Shows five texts as one continuous run, told apart by colour alone. The constructor sets up the
 * text widget, and ShowContext pairs each text with the entry of Runs at the same index, so the
 * table and the caller's array must keep the same order.
 */
#include "widgets/CKwicContextBar.h"

#include <QTextCharFormat>
#include <QTextCursor>

#include "widgets/CKwicContext.h"

namespace widgets {
namespace {

const QColor kPaper(224, 210, 194);
const QColor kContext(240, 240, 128);

struct Run {
    QColor text;
    QColor background;
};

// Symmetrical around the key: entry 2 is light on red, its neighbours are on yellow, and the outer
// two are on the paper colour.
const std::array<Run, 5>& Runs() {
    static const std::array<Run, 5> runs = {{{Qt::black, kPaper},
                                             {Qt::black, kContext},
                                             {QColor(255, 255, 16), QColor(255, 16, 16)},
                                             {Qt::black, kContext},
                                             {Qt::black, kPaper}}};
    return runs;
}

}  // namespace

CKwicContextBar::CKwicContextBar(QWidget* parent) : QDockWidget(QStringLiteral("Context"), parent) {
    setObjectName(QStringLiteral("ContextBar"));
    text_ = new CKwicContext(this);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QFont font(QStringLiteral("ＭＳ ゴシック"));
    font.setPointSize(12);
    text_->setFont(font);
    // Base equals the background of the outer runs, so they merge with the empty area around the
    // text.
    QPalette colours = text_->palette();
    colours.setColor(QPalette::Base, kPaper);
    colours.setColor(QPalette::Text, Qt::black);
    text_->setPalette(colours);
    setWidget(text_);
}

void CKwicContextBar::ShowContext(const std::array<QString, 5>& texts) {
    text_->clear();
    QTextCursor cursor(text_->document());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QTextCharFormat format;
        format.setForeground(Runs()[i].text);
        format.setBackground(Runs()[i].background);
        // The format goes with each insertion, as the text would otherwise take on that of the
        // text before it. An empty text inserts nothing.
        cursor.insertText(texts[i], format);
    }
    text_->setTextCursor(cursor);
}

}  // namespace widgets
