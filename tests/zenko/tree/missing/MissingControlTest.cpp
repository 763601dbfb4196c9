// The tree pane where no control library can be found: a message in its place, its commands off, and no crash.
#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

#include "engine/model/KwicItem.h"
#include "platform/ui/QueuedAnswers.h"
#include "zenko/tree/CZenkoBorvoView.h"
#include "zenko/tree/OneCorpus.h"
#include "zenko/worksheet/CZenkoDoc.h"

namespace zenko {
namespace {

TEST(MissingControlTest, TheTreePaneSaysSoAndDoesNothingElse) {
    // The callback fails the test for a prompt that has no queued answer, and none is queued here,
    // so the pane may not open a message box.
    platform::ui::QueuedAnswers prompts(
        [](const platform::ui::PromptRequest& asked) { ADD_FAILURE() << asked.text.toStdString(); });
    engine::Corpus corpus;
    corpus.corpusName = QStringLiteral("c");
    // OneCorpus keeps its own copy, so the name has to be set before this line for a lookup by "c"
    // to succeed.
    test::OneCorpus corpora(corpus);
    CZenkoDoc document;
    auto item = std::make_unique<engine::KwicItem>();
    item->target = engine::KwicTarget::Get(QStringLiteral("c"));
    document.AppendItem(std::move(item));
    bool stored = false;
    // Both callbacks would let a save succeed: the first records the call and returns true, the
    // second answers true to any question. A refused save therefore comes from the view itself.
    CZenkoBorvoView view(
        &document, &corpora, nullptr, [&](const engine::Corpus*, const std::string&) { return stored = true; },
        [](int) { return std::optional<bool>(true); }, nullptr);
    view.show();
    document.SetCurrentItem(0);

    EXPECT_EQ(view.Control(), nullptr);
    auto* message = view.findChild<QLabel*>();
    // This has to be an ASSERT, because the next line dereferences the label.
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->text().startsWith(QStringLiteral("The tree control library (Vetrix) was not found beside ")));
    for (QAction* action : view.Actions()) EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_FALSE(view.OnSaveTree(true));
    EXPECT_FALSE(stored);
}

}  // namespace
}  // namespace zenko
