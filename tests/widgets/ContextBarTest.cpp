/*
 * Checks how the context bar displays five pieces of text and how it copies them. ShowContext
 * replaces the whole document with the pieces as separately coloured runs, which Spans reads back
 * from the text fragments. Copying takes the text out through the clipboard, either by the
 * copy-all action or by the keyboard for a selection.
 */
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include "widgets/CKwicContext.h"
#include "widgets/CKwicContextBar.h"
#include "widgets/Ids.h"

namespace widgets {
namespace {

struct Span {
    QString text;
    QColor foreground, background;
};

// Qt joins neighbouring characters of equal format into one fragment, so a fragment count equals
// the number of runs only while adjacent runs differ in format.
std::vector<Span> Spans(const CKwicContext& text) {
    std::vector<Span> spans;
    for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            spans.push_back({fragment.text(), fragment.charFormat().foreground().color(),
                             fragment.charFormat().background().color()});
        }
    }
    return spans;
}

TEST(ContextBar, ShowsTheFiveRunsInTheirColours) {
    CKwicContextBar bar(nullptr);
    EXPECT_EQ(bar.windowTitle(), "Context");
    // Shown first so that the next call has something to replace; if the text were appended, "old"
    // would turn up in the comparison.
    bar.ShowContext({"old", "", "", "", ""});
    bar.ShowContext({"前文。", "彼は", "本", "を読む。", "後文。"});
    EXPECT_EQ(bar.Text()->toPlainText(), "前文。彼は本を読む。後文。");
    const std::vector<Span> spans = Spans(*bar.Text());
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].background, QColor(224, 210, 194));
    EXPECT_EQ(spans[1].background, QColor(240, 240, 128));
    EXPECT_EQ(spans[2].text, "本");
    EXPECT_EQ(spans[2].foreground, QColor(255, 255, 16));
    EXPECT_EQ(spans[2].background, QColor(255, 16, 16));
    EXPECT_EQ(spans[4].foreground, QColor(Qt::black));

    bar.ShowContext({"", "", "", "", ""});
    EXPECT_EQ(bar.Text()->toPlainText(), "");
}

TEST(ContextBar, CopiesTheSelectionOrEverything) {
    CKwicContextBar bar(nullptr);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    bar.ShowContext({"a", "b", "key", "d", "e"});
    CKwicContext* text = bar.Text();

    text->findChild<QAction*>(IdName(ids::kContextCopyAll))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "abkeyde");
    EXPECT_FALSE(text->textCursor().hasSelection());
    // The seven characters of "abkeyde" put the caret at the end, with no selection left over from
    // copying.
    EXPECT_EQ(text->textCursor().position(), 7);

    for (const QKeyCombination key : {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert}) {
        // Without clearing, the second key could pass on the text that the first one copied.
        QGuiApplication::clipboard()->clear();
        QTextCursor cursor = text->textCursor();
        // "a" and "b" occupy positions 0 and 1, so 2 to 5 selects exactly "key". KeepAnchor makes
        // the second move extend the selection instead of only moving the caret.
        cursor.setPosition(2);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
        text->setFocus();
        QTest::keyClick(text, key.key(), key.keyboardModifiers());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "key");
    }
}

}  // namespace
}  // namespace widgets
