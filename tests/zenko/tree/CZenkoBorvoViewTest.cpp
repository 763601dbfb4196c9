// The worksheet's tree pane on the real control library, with a database that is down: the tree comes from the
// item itself, and a save counts only when the engine has said y to it.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/model/KwicItem.h"
#include "engine/text/StreamReader.h"
#include "engine/text/StreamWriter.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/ui/QueuedAnswers.h"
#include "vetrix/tree/TreeRecords.h"
#include "widgets/Ids.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/tree/CZenkoBorvoView.h"
#include "zenko/tree/OneCorpus.h"
#include "zenko/tree/TreeRecord.h"
#include "zenko/worksheet/CZenkoDoc.h"

namespace zenko {
namespace {

using vetrix::testing::Record;

// A hit of "corpus", sentence 7: 日本語の→文を and 長い→読む cross.
const std::string kCrossing =
    Record({{"日本語の", 1, 3, 'D'}, {"長い", 2, 4, 'D'}, {"文を", 3, 4, 'O'}, {"読む", 4, 0}});
const std::string kChain = Record({{"a", 1, 2, 'D'}, {"b", 2, 3, 'D'}, {"c", 3, 0}});

std::unique_ptr<engine::KwicItem> Item(const std::string& record) {
    auto item = std::make_unique<engine::KwicItem>();
    engine::StreamReader reader(record, engine::Encoding::Utf8());
    reader.SetQuote(true);
    item->Read(reader);
    return item;
}

engine::Corpus Down() {
    engine::Corpus corpus;
    corpus.corpusName = QStringLiteral("corpus");
    corpus.server = QStringLiteral("localhost");
    corpus.user = QStringLiteral("u");
    corpus.password = QStringLiteral("p");
    return corpus;
}

class TreePaneTest : public testing::Test {
protected:
    TreePaneTest() {
        qputenv("MYSQL_UNIX_PORT", "/nonexistent/socket");  // the corpus's server is down
        document_.AppendItem(Item(kCrossing));
        document_.AppendItem(Item(kChain));
        view_.resize(800, 400);
        view_.show();
        control_ = view_.Control();
    }
    ~TreePaneTest() override { qunsetenv("MYSQL_UNIX_PORT"); }

    // Joins the first two phrases with the mouse.
    void Edit() {
        auto* join = control_->Window()->findChild<QPushButton*>(QStringLiteral("join-1"));
        ASSERT_TRUE(join);
        QTest::mouseClick(join, Qt::LeftButton);
        ASSERT_TRUE(control_->CanUndo());
    }

    kwicoption::ScopedSetting<QString> encoding_{kwicoption::setting::EngineEncode, QStringLiteral("UTF-8")};
    platform::ui::QueuedAnswers prompts_{
        [](const platform::ui::PromptRequest& asked) { ADD_FAILURE() << asked.text.toStdString(); }};
    CZenkoDoc document_;
    test::OneCorpus corpora_{Down()};
    std::vector<std::string> sent_;
    bool sendable_ = true;
    std::optional<bool> answer_;  // the engine's answer to a store, within the wait
    CZenkoBorvoView view_{&document_,
                          &corpora_,
                          nullptr,
                          [this](const engine::Corpus* corpus, const std::string& tree) {
                              EXPECT_TRUE(corpus && corpus->corpusName == "corpus");
                              sent_.push_back(tree);
                              return sendable_;
                          },
                          [this](int) { return answer_; },
                          nullptr};
    vetrix::IVetrixControl* control_ = nullptr;
};

TEST_F(TreePaneTest, WithTheDatabaseDownTheItemsOwnTreeIsShownAndCrossingsAskBeforeTheyAreSent) {
    ASSERT_TRUE(control_) << "no control library beside the tests";
    document_.SetCurrentItem(0);
    ASSERT_TRUE(control_->RawData().contains(QStringLiteral("日本語の")));
    short crossing = 0;
    control_->CheckCrossDep(&crossing);
    EXPECT_EQ(crossing, 1);

    prompts_.AnswerMessage(QMessageBox::No);
    EXPECT_FALSE(view_.OnSaveTree());
    ASSERT_EQ(prompts_.Asked().size(), 1u);
    EXPECT_EQ(prompts_.Asked()[0].text, "Found dependency crossing(s).  Save anyway?");
    EXPECT_TRUE(sent_.empty());

    prompts_.AnswerMessage(QMessageBox::Yes);
    answer_ = true;
    EXPECT_TRUE(view_.OnSaveTree(true));
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(QString::fromStdString(sent_[0]), control_->RawData());
}

TEST_F(TreePaneTest, ARefusedOrUnansweredSaveKeepsTheEditedTreeAndItsHistory) {
    ASSERT_TRUE(control_);
    document_.SetCurrentItem(1);
    Edit();
    const QString edited = control_->RawData();

    // Refused while moving on: the edited tree stays, and so does the row's tree on screen.
    answer_ = false;
    prompts_.AnswerMessage(QMessageBox::Yes);
    document_.SetCurrentItem(0);
    EXPECT_EQ(control_->RawData(), edited);
    EXPECT_TRUE(control_->CanUndo());

    // Not sent at all: the same.
    answer_.reset();
    sendable_ = false;
    EXPECT_FALSE(view_.OnSaveTree(true));
    EXPECT_TRUE(control_->CanUndo());

    // Sent, and no answer within the wait: still edited, until a late y for that same tree comes.
    sendable_ = true;
    QSignalSpy saved(&view_, &CZenkoBorvoView::treeSaved);
    EXPECT_FALSE(view_.OnSaveTree(true));
    EXPECT_TRUE(control_->CanUndo());
    EXPECT_TRUE(saved.isEmpty());
    view_.OnTreeStored(true);
    EXPECT_FALSE(control_->CanUndo());
    EXPECT_EQ(control_->RawData(), edited);
}

TEST_F(TreePaneTest, UndoAndRedoFollowTheTreesHistoryAtOnce) {
    ASSERT_TRUE(control_);
    document_.SetCurrentItem(1);
    QAction* undo = view_.Action(zenko::ids::kTreeUndo);
    QAction* redo = view_.Action(zenko::ids::kTreeRedo);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    Edit();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    undo->trigger();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    // The control's own undo, as its host may call it, and a new edit that drops the step redone.
    control_->Redo();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    control_->Undo();
    Edit();
    EXPECT_FALSE(redo->isEnabled());
    // A store that the engine took leaves nothing to undo.
    answer_ = true;
    EXPECT_TRUE(view_.OnSaveTree(true));
    EXPECT_FALSE(undo->isEnabled());
}

// Labels as a corpus may hold them: each row gives its word the first character of its label, unless that would
// break the record that the tree reads, which would cut the tree at that word.
TEST_F(TreePaneTest, EveryWordOfARowWithAMalformedLabelReachesTheTree) {
    ASSERT_TRUE(control_);
    const std::pair<const char*, char> labels[] = {
        {"D", 'D'}, {"", ' '},  {")", ' '},  {"\"D", ' '}, {" D", ' '}, {"主語", ' '}, {"(", '('},
        {"&", '&'}, {"=", '='}, {"\t", ' '}, {"O", 'O'},   {"*", '*'},  {"A", 'A'},    {"\x7f", ' '},
    };
    std::vector<vetrix::testing::W> words;
    std::vector<engine::DependencyRecord> rows{{0, 0, ""}};  // BOS
    for (int i = 1; i <= 14; ++i) {
        words.push_back({"語", 0, 0});
        rows.push_back({i, i < 14 ? i + 1 : -1, labels[i - 1].first});
    }
    rows.push_back({0, 0, ""});  // EOS
    engine::KwicItem item = *Item(Record(words));
    ASSERT_TRUE(ApplyDependencies(item, rows));
    for (int i = 0; i < 14; ++i) EXPECT_EQ(item.centre.Words()[i].Relation(), labels[i].second) << i;

    std::string record;
    engine::StreamWriter writer(record, engine::Encoding::Utf8());
    writer.SetQuote(true);
    item.Write(writer);
    control_->SetRawData(QString::fromStdString(record));
    EXPECT_EQ(control_->RawData().count(QStringLiteral("語")), 14);
}

// A row of a corpus that is no longer listed shows no tree rather than the last one shown.
TEST_F(TreePaneTest, ARowOfACorpusNoLongerListedShowsNoTree) {
    ASSERT_TRUE(control_);
    document_.SetCurrentItem(0);
    ASSERT_TRUE(control_->RawData().contains(QStringLiteral("日本語の")));
    std::string other = kChain;
    other.replace(other.find("\"corpus\""), 8, "\"other\"");
    document_.AppendItem(Item(other));
    document_.SetCurrentItem(2);
    EXPECT_FALSE(control_->RawData().contains(QStringLiteral("日本語の")));
    EXPECT_TRUE(control_->RawData().endsWith(QStringLiteral(" ())"))) << control_->RawData().toStdString();
    document_.SetCurrentItem(1);
    EXPECT_TRUE(control_->RawData().contains(QStringLiteral("\"a\"")));
}

}  // namespace
}  // namespace zenko
