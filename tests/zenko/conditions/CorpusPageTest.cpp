/*
 * Exercises the search bar's corpus page from outside, through the bar's own calls and through
 * clicks on the page's buttons, and checks the corpus list, the current corpus, the saved path
 * setting and the request lines that result. The tests create the bar with MakeBar, with the
 * stored list of definition paths where one is needed. Answers to message boxes and file dialogs
 * are queued in answers_ before the step that raises them, and Asked() is read afterwards to see
 * which prompts came and in what order.
 */
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include "engine/model/Corpus.h"
#include "widgets/Ids.h"
#include "zenko/conditions/CKwicSearchDlg.h"
#include "zenko/conditions/CKwicSearchDlgFilter.h"
#include "zenko/conditions/SearchBarFixture.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {
namespace {

using Prompt = platform::ui::PromptRequest;

// The helpers go through bar_, so a test must have called MakeBar before it uses one of them.
class CorpusPageTest : public SearchBarFixture {
protected:
    // The button is found by the object name that widgets::IdName makes from its id; findChild
    // gives null if no button of the page has that name.
    QPushButton* Button(int id) {
        return bar_->GetPage(SearchPage::Corpus)->findChild<QPushButton*>(widgets::IdName(id));
    }
    QListWidget* List() {
        return bar_->GetPage(SearchPage::Corpus)
            ->findChild<QListWidget*>(widgets::IdName(zenko::ids::corpus_page::kList));
    }
    // The names come from the bar's own list and not from the rows of the widget, so a test that
    // also cares about the selection has to look at List() separately.
    QStringList Names() {
        QStringList names;
        for (const engine::Corpus* corpus : bar_->GetCorpusList()) names << corpus->corpusName;
        return names;
    }
    // The cast is unchecked and relies on the Filter page being a CKwicSearchDlgFilter.
    auto* Filter() { return static_cast<CKwicSearchDlgFilter*>(bar_->GetPage(SearchPage::Filter)); }
};

TEST_F(CorpusPageTest, LoadsTheLastListSkippingWhatCannotBeRead) {
    const QString a = Definition("a.def", "a");
    const QString b = Definition("b.def", "b");
    const QString missing = folder_.filePath("missing.def");
    answers_.AnswerMessage(QMessageBox::Ok);
    // The stored list has four items: the empty one is passed over in silence, the missing file
    // costs the one message queued above, and b is still loaded after it.
    MakeBar(a + ";;" + missing + ";" + b);
    ASSERT_EQ(answers_.Asked().size(), 1u);
    EXPECT_EQ(answers_.Asked()[0].text, "Failed to load Corpus Definition File");
    EXPECT_EQ(Names(), (QStringList{"a", "b"}));
    // The setting is written anew from the corpora that did load, each path followed by ";", so
    // the missing file is gone from it.
    EXPECT_EQ(kwicoption::GetAppSettings().Get(kwicoption::setting::EngineLastCorpus), a + ";" + b + ";");
    ASSERT_NE(bar_->GetCurrentCorpus(), nullptr);
    EXPECT_EQ(bar_->GetCurrentCorpus()->corpusName, "a");
    EXPECT_EQ(List()->currentRow(), 0);

    // GetFirstCorpus starts a walk that GetNextCorpus continues; past the last corpus it keeps
    // giving null and does not start again.
    EXPECT_EQ(bar_->GetFirstCorpus()->corpusName, "a");
    EXPECT_EQ(bar_->GetNextCorpus()->corpusName, "b");
    EXPECT_EQ(bar_->GetNextCorpus(), nullptr);
    EXPECT_EQ(bar_->GetNextCorpus(), nullptr);
    EXPECT_EQ(bar_->FindCorpus("b")->corpusName, "b");
    EXPECT_EQ(bar_->FindCorpus("c"), nullptr);
}

// A definition whose lists are a device or a FIFO: neither is read (the one would fill the memory, the other
// block for ever), each gives its message, and the corpus stays with no labels and an empty part-of-speech menu.
TEST_F(CorpusPageTest, ListsThatAreNoRegularFilesAreRefusedWithAMessage) {
    const QString fifo = folder_.filePath("pos.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString def = Definition("a.def", "a", "poslist=" + fifo + "\ndeplist=/dev/zero\n");
    answers_.AnswerMessage(QMessageBox::Ok);
    answers_.AnswerMessage(QMessageBox::Ok);
    MakeBar(def);
    ASSERT_EQ(Names(), QStringList{"a"});
    EXPECT_TRUE(bar_->GetCurrentCorpus()->dependencyLabels.isEmpty());
    ASSERT_EQ(answers_.Asked().size(), 2u);
    // The message for deplist comes first although the definition names poslist first, so the
    // order of the lines in the file does not decide the order of the messages.
    EXPECT_EQ(answers_.Asked()[0].text, "Error while reading /dev/zero near line 1\nIt is not a regular file.");
    EXPECT_EQ(answers_.Asked()[1].text, "Error while reading " + fifo + " near line 0\nIt is not a regular file.");
}

TEST_F(CorpusPageTest, WritesTheCorpusLinesAndTheWholeCorpusQuery) {
    MakeBar();
    EXPECT_EQ(bar_->GetCurrentCorpus(), nullptr);
    EXPECT_EQ(Written([&](auto& r) { bar_->WriteCorpusLines(r, ConditionMode::SearchOpen); }), "");
    // With no corpus there are no corpus lines at all, but the condition line is still written,
    // with an empty name.
    EXPECT_EQ(Written([&](auto& r) { bar_->WriteActiveCondition(r, ConditionMode::Search); }),
              "G (\"\" B0:0 ((0 0 morph \"BOS\" ) ))\n");

    bar_->AddCorpus([&] {
        engine::Corpus corpus;
        // The "&" in the name shows that the lines carrying the name escape it as "&amp;".
        corpus.ReadDefinition(Definition("a.def", "a&b"));
        return corpus;
    }());
    kwicoption::GetAppSettings().Set(kwicoption::setting::CompoundWordDispMode, true);
    EXPECT_EQ(Written([&](auto& r) { bar_->WriteCorpusLines(r, ConditionMode::Search); }),
              "O (\"a&amp;b\" \"localhost\" \"u\" \"p\" \"UTF-8\" )\nM w c\nP (\"a&amp;b\")\n");
    EXPECT_EQ(Written([&](auto& r) { bar_->WriteCorpusLines(r, ConditionMode::SearchOpen); }),
              "O (\"a&amp;b\" \"localhost\" \"u\" \"p\" \"UTF-8\" )\nM w c\nP (\"a&amp;b\")\nJ (\"a&amp;b\")\n"
              "I (\"a&amp;b\" \"\")\n");
    // The corpus page answers with every sentence, whatever mode the caller asked for.
    bar_->ShowPage(SearchPage::Corpus);
    EXPECT_EQ(Written([&](auto& r) { bar_->WriteActiveCondition(r, ConditionMode::WordCount); }),
              "G (\"a&amp;b\" B0:0 ((0 0 morph \"BOS\" ) ))\n");
    // The definition path outlives the program.
    EXPECT_EQ(kwicoption::GetAppSettings().Get(kwicoption::setting::EngineLastCorpus), folder_.filePath("a.def") + ";");
}

TEST_F(CorpusPageTest, AddingTheSameCorpusSelectsIt) {
    MakeBar();
    engine::Corpus a;
    a.corpusName = "a";
    engine::Corpus b = a;
    b.corpusName = "b";
    // Differs from a by its server alone, which is enough to make it another corpus: both entries
    // named "a" stay in the list.
    engine::Corpus elsewhere = a;
    elsewhere.server = "other";
    for (const engine::Corpus* corpus : {&a, &b, &elsewhere}) bar_->AddCorpus(*corpus);
    EXPECT_EQ(Names(), (QStringList{"a", "b", "a"}));
    QSignalSpy changes(bar_, &CKwicSearchBar::currentCorpusChanged);
    bar_->AddCorpus(b);
    EXPECT_EQ(Names().size(), 3);
    EXPECT_EQ(List()->currentRow(), 1);
    ASSERT_EQ(changes.size(), 1);
    // The signal carries the pointer held in the bar's list, not the address of the local b.
    EXPECT_EQ(changes[0][0].value<engine::Corpus*>(), bar_->GetCorpusList()[1]);

    // Two entries have this name, at rows 0 and 2; the first one is taken. An unknown name returns
    // false and leaves the selection where it was.
    EXPECT_TRUE(bar_->SelectCorpusByName("a"));
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_FALSE(bar_->SelectCorpusByName("none"));
    EXPECT_EQ(List()->currentRow(), 0);
    answers_.AnswerMessage(QMessageBox::Ok);
    // With three corpora the valid indexes are 0 to 2, so 3 is the first one out of range and is
    // answered with a message.
    bar_->SelectCorpus(3);
    EXPECT_EQ(answers_.Asked().back().text, "Current Corpus Update Failed!");
}

TEST_F(CorpusPageTest, TheButtonsDeleteAndMoveWithoutLeavingAGoneCorpusCurrent) {
    MakeBar(Definition("a.def", "a") + ";" + Definition("b.def", "b") + ";" + Definition("c.def", "c"));
    QSignalSpy changes(bar_, &CKwicSearchBar::currentCorpusChanged);
    Filter()->SetTextFilter("kept until the list changes");

    QTest::mouseClick(Button(zenko::ids::corpus_page::kUp), Qt::LeftButton);  // up, on the first entry
    EXPECT_EQ(Names(), (QStringList{"a", "b", "c"}));
    QTest::mouseClick(Button(zenko::ids::corpus_page::kDown), Qt::LeftButton);  // down
    EXPECT_EQ(Names(), (QStringList{"b", "a", "c"}));
    EXPECT_EQ(List()->currentRow(), 1);
    EXPECT_EQ(bar_->GetCurrentCorpus()->corpusName, "a");
    // Moving down takes a from row 0 to row 1 but it stays the current corpus, so no change is
    // signalled. The text filter is empty after the move all the same.
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(bar_->GetTextFilter(), "");

    List()->setCurrentRow(2);  // as a click does
    ASSERT_EQ(changes.size(), 1);
    QTest::mouseClick(Button(zenko::ids::corpus_page::kDown), Qt::LeftButton);  // down, on the last entry
    EXPECT_EQ(Names(), (QStringList{"b", "a", "c"}));
    QTest::mouseClick(Button(zenko::ids::corpus_page::kRemove),
                      Qt::LeftButton);  // delete the last: the new last becomes current
    EXPECT_EQ(Names(), (QStringList{"b", "a"}));
    // The spy keeps only the pointer, so the name is read now, while a is still in the list; the
    // clicks below remove it.
    EXPECT_EQ(changes.back()[0].value<engine::Corpus*>()->corpusName, "a");
    // The first click removes a and leaves b, the second removes b. With nothing left the signal
    // carries null, and the saved setting becomes empty.
    QTest::mouseClick(Button(zenko::ids::corpus_page::kRemove), Qt::LeftButton);
    QTest::mouseClick(Button(zenko::ids::corpus_page::kRemove), Qt::LeftButton);
    EXPECT_TRUE(Names().isEmpty());
    EXPECT_EQ(changes.back()[0].value<engine::Corpus*>(), nullptr);
    EXPECT_EQ(kwicoption::GetAppSettings().Get(kwicoption::setting::EngineLastCorpus), "");

    bar_->AddCorpus(engine::Corpus());
    // Drops what the earlier steps signalled, so that the single change counted below belongs to
    // ClearCorpora.
    changes.clear();
    bar_->ClearCorpora();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].value<engine::Corpus*>(), nullptr);
}

TEST_F(CorpusPageTest, AddLoadsEveryChosenFile) {
    MakeBar();
    // An empty answer stands for a dialog closed with no file chosen: nothing is added.
    answers_.AnswerDialog(Prompt::Kind::OpenFiles, {});
    QTest::mouseClick(Button(zenko::ids::corpus_page::kAdd), Qt::LeftButton);
    EXPECT_TRUE(Names().isEmpty());

    const QString a = Definition("a.def", "a");
    // The file that cannot be loaded gives its message without ending the loop, so the third
    // choice is still loaded. Choosing a.def twice makes two entries, unlike the repeated
    // AddCorpus call in the test above, and the last one loaded is selected.
    answers_.AnswerDialog(Prompt::Kind::OpenFiles, {a, folder_.filePath("gone.def"), a});
    answers_.AnswerMessage(QMessageBox::Ok);
    QTest::mouseClick(Button(zenko::ids::corpus_page::kAdd), Qt::LeftButton);
    EXPECT_EQ(Names(), (QStringList{"a", "a"}));
    EXPECT_EQ(List()->currentRow(), 1);
    EXPECT_EQ(answers_.Asked().back().text, "Failed to load Corpus Definition File");
    // Dialogs and messages share one log, and its first entry is the file dialog from the first
    // click.
    EXPECT_TRUE(answers_.Asked()[0].filter.contains("*.def"));
}

TEST_F(CorpusPageTest, ShowOpensTheDefinitionReadOnly) {
    // The file must exist before MakeBar loads the definition. A line that starts with a comma is
    // a child of the last line without one.
    ASSERT_TRUE(platform::SaveFile(folder_.filePath("pos.txt"), "Noun\n,common\n,proper\nVerb\n"));
    MakeBar(Definition("a.def", "a", "poslist=pos.txt\n"));
    QString shown;
    QString hierarchy;
    bool masked = false;
    // The click below opens a modal dialog and does not return until it closes, so the inspection
    // is queued first and runs inside the dialog's event loop. It must accept the dialog, or the
    // test would hang. The results go into locals whose starting values fail the checks if this
    // never runs.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Corpus Definition");
        shown = dialog->findChild<QLineEdit*>(widgets::IdName(zenko::ids::corpus_definition::kPosListPath))->text();
        hierarchy =
            dialog->findChild<QPlainTextEdit*>(widgets::IdName(zenko::ids::corpus_definition::kPosList))->toPlainText();
        auto* password = dialog->findChild<QLineEdit*>(widgets::IdName(zenko::ids::corpus_definition::kPassword));
        masked = password->echoMode() == QLineEdit::Password && password->isReadOnly();
        dialog->accept();
    });
    QTest::mouseClick(Button(zenko::ids::corpus_page::kShow), Qt::LeftButton);
    // The definition gives "pos.txt" alone; the view shows the path resolved against the
    // definition's folder.
    EXPECT_EQ(shown, folder_.filePath("pos.txt"));
    // The tag page built the corpus's menu when the corpus became current; the view shows it, a tab a level.
    EXPECT_EQ(hierarchy, "Noun\n\tcommon\n\tproper\nVerb\n");
    EXPECT_TRUE(masked);
}

}  // namespace
}  // namespace zenko
