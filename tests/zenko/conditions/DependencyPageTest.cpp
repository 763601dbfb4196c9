#include <QApplication>
#include <QMenu>
#include <QTest>

#include <stdexcept>

#include "engine/text/ListFormatException.h"
#include "engine/text/StreamReader.h"
#include "kwicoption/ScopedSetting.h"
#include "widgets/CPropertyBox.h"
#include "widgets/Ids.h"
#include "zenko/conditions/CKwicSearchDependencyPane.h"
#include "zenko/conditions/CKwicSearchDlgDependency.h"
#include "zenko/conditions/CKwicSearchPhrasePane.h"
#include "zenko/conditions/CRelBox.h"
#include "zenko/conditions/SearchBarFixture.h"
#include "zenko/ids/CommandIds.h"

namespace zenko {
namespace {

class DependencyPage : public SearchBarFixture {
protected:
    CKwicSearchDependencyPane& Pane() {
        if (!bar_) {
            MakeBar();
            bar_->ShowPage(SearchPage::Dependency);
        }
        return static_cast<CKwicSearchDlgDependency*>(bar_->GetPage(SearchPage::Dependency))->Pane();
    }

    std::string Lines(ConditionMode mode = ConditionMode::Search) {
        return Written(
            [&](engine::Request& request) { Pane().WriteCondition(request, mode, Pane().GetCurrentCorpus()); });
    }

    // Opens the menu with a real click and clicks the item of that command.
    static void ChooseFromMenu(QWidget* opener, QPoint at, Qt::MouseButton button, int command) {
        QTest::mouseClick(opener, button, {}, at);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << command;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QAction* action = menu->findChild<QAction*>(widgets::IdName(command));
        ASSERT_TRUE(action && menu->actions().contains(action)) << command;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

    void ChooseRelation(int separator, int command, CKwicSearchPhrasePane* phrase = nullptr) {
        CRelBox* box = phrase ? phrase->Separator(separator) : Pane().Separator(separator);
        ChooseFromMenu(box, QPoint(10, 10), Qt::LeftButton, command);
        QApplication::processEvents();
    }

    // A point of the phrase's own background, below its words.
    static QPoint Background(const CKwicSearchPhrasePane* phrase) {
        return {phrase->width() / 2, phrase->height() - 6};
    }

    void Drag(int from, int to) {
        CKwicSearchPhrasePane* source = Pane().Phrase(from);
        QWidget& pane = Pane();
        const QPoint start = source->mapTo(&pane, Background(source));
        const QPoint end = to >= 0 ? Pane().Phrase(to)->mapTo(&pane, Background(Pane().Phrase(to)))
                                   : QPoint(pane.width() - 3, pane.height() - 3);
        QTest::mousePress(source, Qt::LeftButton, {}, Background(source));
        QTest::mouseMove(&pane, (start + end) / 2);
        QTest::mouseMove(&pane, end);
        QTest::mouseRelease(&pane, Qt::LeftButton, {}, end);
    }
};

TEST_F(DependencyPage, ANewPageWritesOnePhraseOfOneWord) {
    EXPECT_EQ(Lines(), "D (\"\" B0:0 1 2 0 1 1 )\nH (* () *)\nE (0 1 *)\nE (1 2 *)\n");
    EXPECT_EQ(Lines(ConditionMode::WordCount), "W (\"\" 1 2 0 1 1 )\nH (* () *)\nE (0 1 *)\nE (1 2 *)\n");
    ASSERT_TRUE(Pane().Phrase(0)->GetBox(0)->IsCenter());
}

// A new row margin reaches the phrases' boxes, and the phrases and the pane grow to hold them.
TEST_F(DependencyPage, TheBoxesFollowTheRowMargin) {
    const kwicoption::ScopedSetting margin(kwicoption::setting::PropertyBoxRowHeight, 14);
    const int before = Pane().height();
    kwicoption::GetAppSettings().Set(kwicoption::setting::PropertyBoxRowHeight, 22);
    const widgets::CPropertyBox* box = Pane().Phrase(0)->GetBox(0);
    EXPECT_EQ(box->RowHeight(), 23);
    EXPECT_GE(Pane().Phrase(0)->height(), box->geometry().bottom());
    EXPECT_EQ(Pane().height(), before + 8 * box->RowCount());
}

TEST_F(DependencyPage, ADragBetweenTwoPhrasesDrawsALinkThatTakesALabel) {
    ChooseRelation(1, zenko::ids::kRelationPlus);  // "+" on the last separator: a second phrase
    ASSERT_EQ(Pane().PhraseCount(), 2);
    Pane().Phrase(1)->GetBox(0)->SetValue(4, QStringLiteral("動詞"));

    Drag(0, 0);   // onto itself
    Drag(0, -1);  // onto no phrase
    EXPECT_TRUE(Pane().Condition().Links().empty());
    Drag(0, 1);
    ASSERT_EQ(Pane().Condition().Links().size(), 1U);
    EXPECT_EQ(Lines(),
              "D (\"\" B0:0 2 4 0 1 1 )\nH (* () *)\nH (* ((0 0 pos \"動詞\" ) ) *)\n"
              "E (0 1 *)\nE (1 2 *)\nE (2 3 *)\nE (1 2 d)\n");

    auto* label = Pane().LabelMenu();
    ASSERT_EQ(label->actions().size(), 1);  // "*" alone, before a corpus
    engine::Corpus corpus;
    corpus.corpusName = QStringLiteral("K");
    corpus.dependencyLabels = {QStringLiteral("D"), QStringLiteral("*x"), QStringLiteral("O")};
    Pane().SetCorpus(&corpus);

    const DependencyLink& link = Pane().Condition().Links().front();
    ChooseFromMenu(&Pane(), link.LabelRect().center(), Qt::RightButton, zenko::ids::kFirstArrowLabel + 1);  // "O"
    EXPECT_EQ(Pane().Condition().Links().front().GetLabel(), 'O');
    EXPECT_TRUE(Lines().ends_with("E (1 2 O)\n"));

    const QPoint line(link.Start().x() + 2, link.LabelRect().top() + 5);
    ChooseFromMenu(&Pane(), line, Qt::LeftButton, zenko::ids::kDeleteArrow);
    EXPECT_TRUE(Pane().Condition().Links().empty());
    EXPECT_TRUE(Lines().ends_with("E (2 3 *)\n"));
}

TEST_F(DependencyPage, PhrasesComeAndGoWithTheirLinksAndTheCentre) {
    ChooseRelation(1, zenko::ids::kRelationPlus);
    ChooseRelation(2, zenko::ids::kRelationPlus);
    Drag(0, 2);
    Drag(1, 2);
    Pane().Phrase(1)->GetBox(0)->Centerize();
    EXPECT_TRUE(Lines().starts_with("D (\"\" B0:0 3 6 0 2 1 )\n"));

    ChooseRelation(0, zenko::ids::kRelationMinus);  // "-" on the first separator: a new first phrase
    ASSERT_EQ(Pane().PhraseCount(), 4);
    EXPECT_TRUE(Lines().starts_with("D (\"\" B0:0 4 7 0 3 1 )\n"));
    EXPECT_TRUE(Lines().ends_with("E (0 1 *)\nE (1 2 -)\nE (2 3 *)\nE (3 4 *)\nE (4 5 *)\nE (2 4 d)\nE (3 4 d)\n"));

    // Deleting the centre's phrase takes its link away and makes the first word the centre.
    ChooseFromMenu(Pane().Phrase(2), Background(Pane().Phrase(2)), Qt::RightButton, zenko::ids::kPhraseDelete);
    QApplication::processEvents();
    ASSERT_EQ(Pane().PhraseCount(), 3);
    EXPECT_EQ(Lines(),
              "D (\"\" B0:0 3 5 0 1 1 )\nH (* () *)\nH (* () *)\nH (* () *)\n"
              "E (0 1 *)\nE (1 2 -)\nE (2 3 *)\nE (3 4 *)\nE (2 3 d)\n");

    // The ninth phrase takes the first colour again.
    for (int n = 3; n < 9; ++n) ChooseRelation(n, zenko::ids::kRelationPlus);
    EXPECT_EQ(Pane().Phrase(8)->Colour(), Pane().Phrase(0)->Colour());
    EXPECT_NE(Pane().Phrase(7)->Colour(), Pane().Phrase(0)->Colour());

    // Every phrase deleted: writing, searching and adding again do no harm.
    while (Pane().PhraseCount() > 0) Pane().DeletePhrase(Pane().Phrase(0));
    EXPECT_EQ(Lines(), "D (\"\" B0:0 0 1 0 1 1 )\nE (0 1 *)\n");
    ChooseRelation(0, zenko::ids::kRelationPlus);
    EXPECT_EQ(Pane().PhraseCount(), 1);
    EXPECT_TRUE(Pane().Phrase(0)->GetBox(0)->IsCenter());
}

TEST_F(DependencyPage, WordsSeparatorsAndBracketsOfAPhrase) {
    CKwicSearchPhrasePane* phrase = Pane().Phrase(0);
    ChooseRelation(1, zenko::ids::kRelationDollar, phrase);  // "$" on the last
    ChooseRelation(1, zenko::ids::kRelationPlus, phrase);    // "+" there: the new last keeps "$"
    ChooseRelation(1, zenko::ids::kRelationMinus, phrase);   // "-" between the two words
    ASSERT_EQ(phrase->BoxCount(), 2);
    phrase->GetBox(1)->SetValue(0, QStringLiteral("を"));
    EXPECT_EQ(Lines().substr(Lines().find('H')), "H (* () - ((0 0 morph \"を\" ) ) $)\nE (0 1 *)\nE (1 2 *)\n");

    // An opening bracket alone fails at the end of the line; closed after the second word, it pairs.
    QTest::mouseClick(phrase->Separator(0)->LeftBracket(), Qt::LeftButton);  // hidden: stays so
    QTest::mouseClick(phrase->Separator(0)->RightBracket(), Qt::LeftButton);
    EXPECT_THROW(Lines(), engine::ListFormatException);
    // A condition file keeps the open bracket, to be closed after loading; the search still refuses it.
    const engine::Encoding utf8("UTF-8");
    std::string saved;
    bar_->WriteConditions(saved, utf8);
    EXPECT_NE(saved.find("\nH (* [ () - ((0 0 morph \"を\" ) ) $)\n"), std::string::npos) << saved;
    Pane().Reset();
    bar_->ReadConditions(saved, utf8);
    phrase = Pane().Phrase(0);
    ASSERT_EQ(phrase->BoxCount(), 2);
    EXPECT_THROW(Lines(), engine::ListFormatException);
    QTest::mouseClick(phrase->Separator(2)->LeftBracket(), Qt::LeftButton);
    EXPECT_EQ(Lines().substr(Lines().find('H'), 43), "H (* [ () - ((0 0 morph \"を\" ) ) ] $)\nE (0");

    // Deleting the last word leaves "$" at the end.
    QTest::mouseClick(phrase->Separator(0)->RightBracket(), Qt::LeftButton);
    phrase->DeleteBox(phrase->GetBox(1));
    EXPECT_EQ(Lines().substr(Lines().find('H'), 11), "H (* () $)\n");
}

TEST_F(DependencyPage, ConditionFilesKeepTheQuery) {
    const std::string text =
        "[Dependency]\nD (\"K\" B0:0 2 4 0 2 1 )\nH (^ ((0 0 morph \"を\" ) ) $)\nH (* [ ((0 0 pos \"動詞\" ) ) ] *)\n"
        "E (0 1 *)\nE (1 2 <)\nE (2 3 *)\nE (1 2 D)\n\n\n";
    const engine::Encoding utf8("UTF-8");
    Pane();
    bar_->ReadConditions(text, utf8);
    ASSERT_EQ(Pane().PhraseCount(), 2);
    EXPECT_TRUE(Pane().Phrase(1)->GetBox(0)->IsCenter());
    ASSERT_EQ(Pane().Condition().Links().size(), 1U);
    EXPECT_EQ(Pane().Condition().Links().front().GetLabel(), 'D');

    std::string written;
    bar_->WriteConditions(written, utf8);
    const std::size_t at = written.find("[Dependency]");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(written.substr(at),
              "[Dependency]\nD (\"\" B0:0 2 4 0 2 1 )\nH (^ ((0 0 morph \"を\" ) ) $)\n"
              "H (* [ ((0 0 pos \"動詞\" ) ) ] *)\nE (0 1 *)\nE (1 2 <)\nE (2 3 *)\nE (1 2 D)\n\n\n");

    // A damaged line names its letter; what was read before it stays, and the page still works.
    for (const char* bad : {"D (\"K\" B0:0 x", "H (* ((0 0 morph \"a\" ) *)", "E (1 2"}) {
        const std::string damaged = "D (\"K\" B0:0 1 2 0 1 1 )\nH (* () *)\n" + std::string(bad) + "\n";
        try {
            bar_->ReadConditions(damaged, utf8);
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "Format error in [Dependency] section (" + std::string(1, bad[0]) + ")");
        }
        EXPECT_GE(Pane().PhraseCount(), bad[0] == 'D' ? 0 : 1);
        ChooseRelation(Pane().PhraseCount(), zenko::ids::kRelationPlus);
        EXPECT_NO_THROW(Lines());
    }
}

// A condition file's phrases are numbered and placed side by side once the file has been read, also when a damaged
// line ends the reading; the pane is laid out once for the file rather than once a line.
TEST_F(DependencyPage, ConditionFilesLayOutThePhrasesTheyRead) {
    const engine::Encoding utf8("UTF-8");
    const std::string phrases = "D (\"K\" B0:0 1 2 0 1 1 )\nH (* () *)\nH (* () *)\nH (* () *)\nE (0 2 D)\n";
    for (const std::string& text : {phrases, phrases + "E (1 2"}) {
        Pane();
        try {
            bar_->ReadConditions(text, utf8);
        } catch (const std::runtime_error&) {
        }
        ASSERT_EQ(Pane().PhraseCount(), 3) << text;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Pane().Phrase(i)->objectName(), QString::number(zenko::ids::kPhraseFirst + i)) << text;
            if (i > 0) {
                EXPECT_GT(Pane().Phrase(i)->x(), Pane().Phrase(i - 1)->x() + Pane().Phrase(i - 1)->width()) << text;
            }
        }
        EXPECT_GT(Pane().width(), Pane().Phrase(2)->x() + Pane().Phrase(2)->width()) << text;
    }
}

// A phrase line that fails after many words adds no phrase; its widgets go once the events posted for them are
// delivered, and with the pane when it goes first.
TEST_F(DependencyPage, APhraseLineThatFailsLateLeavesNoPhraseBehind) {
    const engine::Encoding utf8("UTF-8");
    // Phrases outside every pane; a hidden one counts for 1, a shown one for 100.
    const auto strays = [] {
        int count = 0;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (dynamic_cast<const CKwicSearchPhrasePane*>(window)) count += window->isVisible() ? 100 : 1;
        }
        return count;
    };
    std::string words;
    for (int n = 0; n < 300; ++n) words += "()";
    const std::string text = "D (\"K\" B0:0 1 2 0 1 1 )\nH (* () *)\nH (* " + words + "(q) *)\n";
    for (bool deliver : {true, false}) {
        Pane();
        EXPECT_THROW(bar_->ReadConditions(text, utf8), std::runtime_error);
        EXPECT_EQ(Pane().PhraseCount(), 1);
        EXPECT_EQ(Pane().Phrase(0)->BoxCount(), 1);
        EXPECT_EQ(strays(), 1);
        if (deliver) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            frame_.reset();
            bar_ = nullptr;
        }
        EXPECT_EQ(strays(), 0) << deliver;
    }
}

}  // namespace
}  // namespace zenko
