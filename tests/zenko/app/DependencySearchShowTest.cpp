#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "engine/model/Corpus.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/Positions.h"
#include "platform/SafeFile.h"
#include "platform/TextFile.h"
#include "platform/ui/QueuedAnswers.h"
#include "widgets/CPropertyBox.h"
#include "widgets/CPropertyDlg.h"
#include "widgets/Ids.h"
#include "widgets/POSMenus.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/SampleWorksheetTest.h"
#include "zenko/conditions/CKwicSearchDependencyPane.h"
#include "zenko/conditions/CKwicSearchDlgDependency.h"
#include "zenko/conditions/CKwicSearchPhrasePane.h"
#include "zenko/conditions/CRelBox.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/ids/ControlIds.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"

namespace zenko {
namespace {

const QString kSample = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../../sample");

// Phrases whose last word is を and whose head phrase holds a verb, counted from the CaboCha files themselves.
int CountWoPhrasesOnVerbs() {
    int count = 0;
    for (const QString& name : QDir(kSample + "/corpus").entryList({"*.cabocha"}, QDir::Files)) {
        struct Phrase {
            int head = -1;
            QString last;
            bool verb = false;
        };
        std::vector<Phrase> sentence;
        const auto finish = [&] {
            for (const Phrase& phrase : sentence) {
                if (phrase.last == u"を" && phrase.head >= 0 && sentence.at(platform::ToIndex(phrase.head)).verb)
                    ++count;
            }
            sentence.clear();
        };
        const auto lines = platform::TextFile::ReadLines(kSample + "/corpus/" + name, "UTF-8");
        for (const QString& line : lines.value_or(QStringList())) {
            const QStringList columns = line.split(u'\t');
            if (line.startsWith(u"* ")) {
                sentence.push_back({line.split(u' ')[2].chopped(1).toInt(), QString(), false});
            } else if (columns.size() >= 2 && !sentence.empty()) {
                sentence.back().last = columns[0];
                sentence.back().verb = sentence.back().verb || columns[1].startsWith(u"動詞,");
            } else if (line == u"EOS") {
                finish();
            }
        }
        finish();
    }
    return count;
}

class DependencySearchShowTest : public SampleWorksheetTest {
protected:
    DependencySearchShowTest() : SampleWorksheetTest("depshow") {}

    CChildFrame* Worksheet() { return SampleWorksheetTest::Worksheet(SearchPage::Dependency); }
    kwicoption::ScopedSetting<bool> phrases_{kwicoption::setting::ShowPhraseDelimiters, true};
    static CKwicSearchDependencyPane& Pane(CChildFrame* child) {
        return static_cast<CKwicSearchDlgDependency*>(child->SearchBar()->GetPage(SearchPage::Dependency))->Pane();
    }
    // Opens the separator's menu with a click and clicks the item of that command.
    static void ChooseRelation(CRelBox* separator, int command) {
        QTest::mouseClick(separator, Qt::LeftButton, {}, QPoint(10, 10));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << command;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QAction* action = menu->findChild<QAction*>(widgets::IdName(command));
        ASSERT_TRUE(action) << command;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QApplication::processEvents();
    }
    // From the background of one phrase, below its words, to that of the other.
    static void Drag(CKwicSearchDependencyPane& pane, int from, int to) {
        CKwicSearchPhrasePane* source = pane.Phrase(from);
        CKwicSearchPhrasePane* target = pane.Phrase(to);
        const QPoint start(source->width() / 2, source->height() - 6);
        const QPoint end = target->mapTo(&pane, QPoint(target->width() / 2, target->height() - 6));
        QTest::mousePress(source, Qt::LeftButton, {}, start);
        QTest::mouseMove(&pane, (source->mapTo(&pane, start) + end) / 2);
        QTest::mouseMove(&pane, end);
        QTest::mouseRelease(&pane, Qt::LeftButton, {}, end);
    }
};

// How many pixels of the image within the rectangle have this colour.
int CountColour(const QImage& image, const QRect& within, QColor colour) {
    int count = 0;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x)
            count += qRgb(qRed(image.pixel(x, y)), qGreen(image.pixel(x, y)), qBlue(image.pixel(x, y))) == colour.rgb();
    }
    return count;
}

TEST_F(DependencySearchShowTest, AWoPhraseOnAVerbPhraseFindsTheHitsCountedByHandInTheBoxesColours) {
    const int expected = CountWoPhrasesOnVerbs();
    ASSERT_GT(expected, 10);

    CChildFrame* first = Worksheet();
    CKwicSearchDependencyPane& pane = Pane(first);
    ASSERT_EQ(pane.PhraseCount(), 1);
    CKwicSearchPhrasePane* wo = pane.Phrase(0);
    sample::EditRow(wo->GetBox(0), engine::Morph, [](widgets::CPropertyDlg& dialog) {
        dialog.findChild<QLineEdit*>(widgets::IdName(widgets::ids::property_dialog::kText))->insert("を");
    });
    ChooseRelation(wo->Separator(1), zenko::ids::kRelationDollar);  // "$": the phrase's last word
    ChooseRelation(pane.Separator(1), zenko::ids::kRelationPlus);   // "+": the head phrase
    ASSERT_EQ(pane.PhraseCount(), 2);
    // The pos row of the head's word: List, then 動詞 and its "*", which takes every verb.
    sample::EditRow(pane.Phrase(1)->GetBox(0), engine::Pos, [](widgets::CPropertyDlg& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(widgets::IdName(widgets::ids::property_dialog::kPosList)),
                          Qt::LeftButton);
        auto* menu = dialog.findChild<QMenu*>("POSMenu");
        ASSERT_TRUE(menu);
        QMenu* verbs = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == u"動詞") verbs = action->menu();
        }
        ASSERT_TRUE(verbs);
        ASSERT_EQ(verbs->actions()[0]->text(), "*");
        verbs->actions()[0]->trigger();
        menu->close();
    });
    ASSERT_EQ(pane.Phrase(1)->GetBox(0)->GetValue(engine::Pos), "^動詞-*");
    Drag(pane, 0, 1);
    ASSERT_EQ(pane.Condition().Links().size(), 1U);
    ASSERT_TRUE(wo->GetBox(0)->IsCenter());

    EXPECT_EQ(sample::Search(first), expected);

    // Every hit underlines the を phrase in the first box's colour and its head in the second's.
    CZenkoView* view = first->View();
    QApplication::processEvents();
    const QImage list = view->viewport()->grab().toImage();
    int rows = 0;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        const QRect line(0, cell.top(), list.width(), cell.height());
        if (!list.rect().contains(line)) break;
        ++rows;
        EXPECT_GT(CountColour(list, line, pane.Phrase(0)->Colour()), 20) << row;
        EXPECT_GT(CountColour(list, line, pane.Phrase(1)->Colour()), 20) << row;
    }
    EXPECT_GE(rows, 5);
    if (const QByteArray shots = qgetenv("TAVIK_SCREENSHOTS"); !shots.isEmpty())
        main_.grab().save(QString::fromUtf8(shots) + QStringLiteral("/dependencysearch.png"));

    const QString file = folder_.filePath("wo on verb.cnd");
    answers_.AnswerDialog(platform::ui::PromptRequest::Kind::SaveFile, {file});
    first->Action(zenko::ids::kSaveConditions)->trigger();
    ASSERT_TRUE(QFile::exists(file));

    CChildFrame* second = Worksheet();
    answers_.AnswerDialog(platform::ui::PromptRequest::Kind::OpenFile, {file});
    second->Action(zenko::ids::kLoadConditions)->trigger();
    ASSERT_EQ(Pane(second).PhraseCount(), 2);
    EXPECT_EQ(Pane(second).Condition().Links().size(), 1U);
    EXPECT_EQ(sample::Search(second), expected);
    EXPECT_EQ(answers_.Unused(), 0u);
}

TEST_F(DependencySearchShowTest, AnUnmatchedBracketIsShownAndTheButtonsComeBack) {
    CChildFrame* child = Worksheet();
    CKwicSearchPhrasePane* phrase = Pane(child).Phrase(0);
    QTest::mouseClick(phrase->Separator(0)->RightBracket(), Qt::LeftButton);  // opens a bracket that never closes
    answers_.AnswerMessage(QMessageBox::Ok);
    child->Action(zenko::ids::kBeginSearch)->trigger();
    ASSERT_EQ(answers_.Asked().size(), 1u);
    EXPECT_EQ(answers_.Asked()[0].text, "Unmatched bracket!");
    EXPECT_TRUE(child->EnginePane()->SearchEnabled());
    EXPECT_TRUE(child->Action(zenko::ids::kBeginSearch)->isEnabled());
    EXPECT_EQ(child->Document()->ItemCount(), 0);

    // Closed after the word, the same query takes every word of the corpus.
    QTest::mouseClick(phrase->Separator(1)->LeftBracket(), Qt::LeftButton);
    EXPECT_GT(sample::Search(child), 1000);
    EXPECT_TRUE(child->EnginePane()->SearchEnabled());
    EXPECT_EQ(answers_.Unused(), 0u);
}

}  // namespace
}  // namespace zenko
