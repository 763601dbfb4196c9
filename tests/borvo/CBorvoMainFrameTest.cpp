#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include "borvo/CBorvoCommandLineInfo.h"
#include "borvo/CBorvoMainFrame.h"
#include "borvo/Commands.h"
#include "engine/link/DependencyDb.h"
#include "engine/model/AttributeNames.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/ui/QueuedAnswers.h"
#include "store/Loader.h"
#include "support/TestDatabase.h"
#include "vetrix/tree/CBaseFormView.h"
#include "vetrix/tree/CDepArrow_Arc.h"
#include "widgets/CWordTip.h"

namespace engine {
inline void PrintTo(const DependencyRecord& row, std::ostream* out) {
    *out << "{" << row.bid << ", " << row.depid << ", \"" << row.deprel << "\"}";
}
}  // namespace engine

namespace borvo {
namespace {

using Rows = std::vector<engine::DependencyRecord>;

void Write(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

TEST(CBorvoCommandLineInfo, TakesThePathThenTheIdAndCountsTheRest) {
    CBorvoCommandLineInfo line;
    line.Parse({QStringLiteral("/c/ja.def"), QStringLiteral("42x"), QStringLiteral("more")});
    EXPECT_EQ(line.definitionPath, QStringLiteral("/c/ja.def"));
    EXPECT_EQ(line.sentenceId, 42);
    EXPECT_EQ(line.count, 3);
    EXPECT_TRUE(line.IsValid());
    CBorvoCommandLineInfo one;
    one.Parse({QStringLiteral("/c/ja.def")});
    EXPECT_FALSE(one.IsValid());
    CBorvoCommandLineInfo empty;
    empty.Parse({QString(), QStringLiteral("1")});
    EXPECT_FALSE(empty.IsValid());
}

store::Word Word(const char* morph) {
    store::Word word;
    word[store::kMorph] = morph;
    word[store::kPos] = "名詞";
    return word;
}

// Two sentences: 猫 が 魚 食べる (1→2 D, 2→4 D, 3→4 O) and 雨 降る (1→2 D).
void LoadCorpus(const std::string& name) {
    store::Connection connection(test::DatabaseAccount());
    store::Loader loader(connection, name, {});
    loader.BeginSource("a.txt");
    store::Sentence first;
    for (const char* morph : {"猫", "が", "魚", "食べる"}) first.words.push_back(loader.AddWord(Word(morph)));
    first.phrases = {{1, 2, "D"}, {1, 4, "D"}, {1, 4, "O"}, {1, 0, ""}};
    loader.AddSentence(first);
    store::Sentence second;
    for (const char* morph : {"雨", "降る"}) second.words.push_back(loader.AddWord(Word(morph)));
    second.phrases = {{1, 2, "D"}, {1, 0, ""}};
    loader.AddSentence(second);
    loader.Commit();
}

// The real editor on a real engine and database, in one engine encoding, driven with the mouse.
class Editor : public ::testing::TestWithParam<const char*> {
protected:
    Editor() {
        LoadCorpus(database.Name());
        const store::Account account = test::DatabaseAccount();
        const QString folder = directory.path();
        Write(folder + QStringLiteral("/labels.txt"), QStringLiteral("D\nO\nA\n"));
        Write(folder + QStringLiteral("/c.def"),
              QStringLiteral("corpusname=%1\nserver=%2\nuser=%3\npassword=%4\ndeplist=labels.txt\n")
                  .arg(QString::fromStdString(database.Name()), QString::fromStdString(account.server),
                       QString::fromStdString(account.user), QString::fromStdString(account.password)));
        EXPECT_TRUE(corpus.ReadDefinition(folder + QStringLiteral("/c.def")));
    }

    std::unique_ptr<CBorvoMainFrame> Open(int id) {
        auto frame = std::make_unique<CBorvoMainFrame>(corpus, id, true);
        frame->resize(1000, 600);
        frame->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->Start();
        return frame;
    }

    Rows Stored(std::uint32_t sentence) {
        engine::DependencyDb lookup(test::DatabaseAccount(), database.Name());
        Rows rows;
        lookup.QueryDependencies(sentence, rows);
        return rows;
    }

    static void Click(CBorvoMainFrame& frame, int id) {
        QAction* action = FindAction(&frame, id);
        for (auto* button : frame.findChildren<QToolButton*>()) {
            if (button->defaultAction() == action) return QTest::mouseClick(button, Qt::LeftButton);
        }
        ADD_FAILURE() << "no button for " << id;
    }

    kwicoption::ScopedSetting<QString> engine_{kwicoption::setting::EngineTagCmd, QStringLiteral("Trelk.exe")};
    kwicoption::ScopedSetting<QString> encoding_{kwicoption::setting::EngineEncode, QString::fromLatin1(GetParam())};
    kwicoption::ScopedSetting<int> displayMode_{kwicoption::setting::DispMode, 0};
    test::TestDatabase database;
    QTemporaryDir directory;
    engine::Corpus corpus;
    platform::ui::QueuedAnswers answers{[](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    }};
};

QPoint Centre(const vetrix::CStructure& tree, int box) {
    return tree.Layout().At(box).frame.center();
}

void Drag(vetrix::CStructure& tree, QPoint from, QPoint to) {
    QTest::mousePress(&tree, Qt::LeftButton, {}, from);
    QTest::mouseMove(&tree, (from + to) / 2);
    QTest::mouseMove(&tree, to);
    QTest::mouseRelease(&tree, Qt::LeftButton, {}, to);
}

const vetrix::CDepArrow_Arc& Arc(const vetrix::CStructure& tree, int arrow) {
    return dynamic_cast<const vetrix::CDepArrow_Arc&>(*tree.Arrow(arrow));
}

void ChooseLabel(vetrix::CStructure& tree, int arrow, int label) {
    QTimer::singleShot(0, [label] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        menu->findChild<QAction*>(QStringLiteral("label-%1").arg(label))->trigger();
        menu->close();
    });
    QTest::mouseClick(&tree, Qt::LeftButton, {}, Arc(tree, arrow).LabelRect().center());
}

TEST_P(Editor, EditsWithTheMouseAndStoresExactlyTheTreeShown) {
    auto frame = Open(0);
    vetrix::CStructure& tree = frame->View().Structure();
    ASSERT_EQ(tree.Layout().Boxes().size(), 5U) << "four phrases and the final box";
    EXPECT_FALSE(FindAction(frame.get(), kUndo)->isEnabled());

    QTest::mouseClick(tree.JoinButton(1), Qt::LeftButton);  // 猫が → 食べる
    ASSERT_EQ(tree.Layout().Boxes().size(), 4U);
    Drag(tree, Arc(tree, 0).Curve()[3] + QPoint(-3, 0), Centre(tree, 1));  // 猫が now depends on 魚
    ChooseLabel(tree, 1, 2);                                               // 魚 → 食べる: A
    const QRect box = tree.Layout().Boxes()[0].frame;
    const QRect cat = tree.Layout().Boxes()[0].words[0].translated(box.topLeft());
    QTest::mouseClick(&tree, Qt::LeftButton, {}, QPoint(cat.right() + 2, cat.center().y()));  // split again
    ASSERT_EQ(tree.Layout().Boxes().size(), 5U);
    Click(*frame, kUndo);
    ASSERT_EQ(tree.Layout().Boxes().size(), 4U);
    EXPECT_TRUE(FindAction(frame.get(), kRedo)->isEnabled());

    Click(*frame, kSave);
    const Rows expected{{0, 0, ""}, {1, 2, "D"}, {1, 2, "D"}, {2, 3, "A"}, {3, 0, ""}, {0, 0, ""}};
    EXPECT_EQ(Stored(0), expected);
    EXPECT_FALSE(FindAction(frame.get(), kUndo)->isEnabled()) << "the stored tree is the one to come back to";

    // The engine reads back what it stored.
    ASSERT_TRUE(frame->LoadSentence(0));
    EXPECT_EQ(tree.Layout().Boxes().size(), 4U);
    EXPECT_EQ(tree.Document().Model().Arrows()[1].label, 'A');
}

TEST_P(Editor, MovesBetweenSentencesAndKeepsTheTreeWhereNoneFollows) {
    auto frame = Open(0);
    vetrix::CStructure& tree = frame->View().Structure();
    answers.AnswerMessage(QMessageBox::Ok);
    Click(*frame, kPrevious);
    EXPECT_EQ(answers.Asked().back().text, QStringLiteral("No more sentence exists."));

    QTest::mouseClick(tree.JoinButton(1), Qt::LeftButton);
    answers.AnswerMessage(QMessageBox::No);  // drop the edit
    Click(*frame, kNext);
    EXPECT_EQ(frame->SentenceId(), 1);
    ASSERT_EQ(tree.Layout().Boxes().size(), 3U);
    EXPECT_EQ(Stored(0)[1], (engine::DependencyRecord{1, 2, "D"}));

    QTest::mouseClick(tree.JoinButton(1), Qt::LeftButton);
    answers.AnswerMessage(QMessageBox::No);
    answers.AnswerMessage(QMessageBox::Ok);
    Click(*frame, kNext);  // past the last sentence
    EXPECT_EQ(answers.Asked().back().text, QStringLiteral("No more sentence exists."));
    EXPECT_EQ(frame->SentenceId(), 1);
    EXPECT_EQ(tree.Layout().Boxes().size(), 2U) << "the edited tree stays";
    EXPECT_TRUE(tree.Document().IsModified());

    answers.AnswerMessage(QMessageBox::Yes);  // closing the window asks as Close does, and saves
    EXPECT_TRUE(frame->close());
    // The joined phrase took the root's arrow, which has no label, and so do its words.
    EXPECT_EQ(Stored(1), (Rows{{0, 0, ""}, {1, 0, ""}, {1, 0, ""}, {0, 0, ""}}));
    EXPECT_EQ(answers.Unused(), 0U);
}

TEST_P(Editor, RefusesACycleAndKeepsTheEditedTree) {
    auto frame = Open(0);
    vetrix::CStructure& tree = frame->View().Structure();
    Drag(tree, Arc(tree, 1).Curve()[3] + QPoint(-3, 0), Centre(tree, 2));  // が → 魚 crosses nothing
    Drag(tree, Arc(tree, 0).Curve()[3] + QPoint(-3, 0), Centre(tree, 2));  // 猫 → 魚 neither
    Drag(tree, Arc(tree, 2).Curve()[3] + QPoint(-3, 0), Centre(tree, 1));  // 魚 → が: a cycle
    answers.AnswerMessage(QMessageBox::Ok);
    Click(*frame, kSave);
    const auto& asked = answers.Asked();
    ASSERT_FALSE(asked.empty());
    EXPECT_TRUE(asked.back().text.startsWith(QStringLiteral("Failed to update database.\n\n")))
        << asked.back().text.toStdString();
    EXPECT_EQ(Stored(0)[1], (engine::DependencyRecord{1, 2, "D"})) << "nothing was stored";
    EXPECT_TRUE(tree.Document().IsModified());
}

// The word tip is a window of its own near the top right corner of the editor's window, wherever that stands on
// the screen: it comes 300 ms after the pointer rests on a word, switches at once to another word, goes 5 s later,
// and never stays over the next sentence.
TEST_P(Editor, WordTipComesAtTheTopRightAndGoesAfterFiveSecondsOrWithTheSentence) {
    auto frame = Open(0);
    frame->hide();
    // The window is shown anew only once it is gone from the screen, or its old exposure would be taken for the new.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame->windowHandle()->isExposed(); }));
    frame->move(300, 200);
    frame->resize(700, 500);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    vetrix::CStructure& tree = frame->View().Structure();
    const auto wordAt = [&](int box) {
        const vetrix::TreeLayout::Box& at = tree.Layout().At(box);
        return at.words[0].translated(at.frame.topLeft()).center();
    };
    auto* tip = frame->findChild<widgets::CWordTip*>();
    ASSERT_TRUE(tip);
    // A window manager may still move the window after it shows. Until the program has been told where the window
    // stands, a pointer sent to the word would land elsewhere, or be left outside when the window moves.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tree.mapToGlobal(QPoint()) == frame->geometry().topLeft() + tree.mapTo(frame.get(), QPoint()); }));
    // A pointer that comes into a window from outside only enters it: the word is hovered by a move inside the tree.
    QTest::mouseMove(&tree, QPoint(1, 1));
    QTest::mouseMove(&tree, wordAt(0));
    EXPECT_FALSE(tip->isVisible()) << "not before the pointer has rested";
    ASSERT_TRUE(QTest::qWaitFor([&] { return tip->isVisible(); }, 2000));
    const auto corner = [&] { return frame->mapToGlobal(QPoint(frame->width() - tip->width() - 40, 20)); };
    EXPECT_EQ(tip->pos(), corner());
    ASSERT_TRUE(tip->Word());
    const QString first = tip->Word()->GetValue(engine::Morph);

    QTest::mouseMove(&tree, wordAt(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip->Word()->GetValue(engine::Morph) != first; }, 200))
        << "another word at once";
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->pos(), corner());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tip->isVisible(); }, 7000)) << "hidden 5 s after it showed";

    QTest::mouseMove(&tree, wordAt(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tip->isVisible(); }, 2000));
    Click(*frame, kNext);
    EXPECT_FALSE(tip->isVisible()) << "the next sentence has other words";
}

// With the database down, the engine refuses the corpus: the user is told once, without the password, and the
// editor shows no tree rather than a stale one, and stays usable.
TEST_P(Editor, DatabaseDownIsReportedWithoutThePasswordAndShowsNoTree) {
    const QByteArray socket = qgetenv("MYSQL_UNIX_PORT");
    qputenv("MYSQL_UNIX_PORT", directory.filePath(QStringLiteral("no-server")).toUtf8());
    answers.AnswerMessage(QMessageBox::Ok);
    auto frame = Open(0);
    qputenv("MYSQL_UNIX_PORT", socket);
    ASSERT_EQ(answers.Asked().size(), 1U);
    const QString text = answers.Asked()[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("コマンド実行エラー：\n\n  n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(corpus.password)) << text.toStdString();
    const vetrix::CStructure& tree = frame->View().Structure();
    EXPECT_EQ(tree.Document().Model().PhraseCount(), 0);
    EXPECT_FALSE(FindAction(frame.get(), kUndo)->isEnabled());
    EXPECT_TRUE(frame->close()) << "nothing to save";
    EXPECT_EQ(answers.Unused(), 0U);
}

// Save and Next posted at once: Next starts only when Save's reply has come, so the edit is stored and the next
// sentence is shown.
TEST_P(Editor, ACommandPostedWhileAnotherWaitsRunsAfterIt) {
    auto frame = Open(0);
    vetrix::CStructure& tree = frame->View().Structure();
    QTest::mouseClick(tree.JoinButton(1), Qt::LeftButton);  // 猫が → 食べる
    QAction* save = FindAction(frame.get(), kSave);
    QAction* next = FindAction(frame.get(), kNext);
    QTimer::singleShot(0, save, &QAction::trigger);
    QTimer::singleShot(0, next, &QAction::trigger);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->SentenceId() == 1; }, 20000));
    EXPECT_EQ(Stored(0), (Rows{{0, 0, ""}, {1, 3, "D"}, {1, 3, "D"}, {2, 3, "O"}, {3, 0, ""}, {0, 0, ""}}));
    EXPECT_EQ(tree.Layout().Boxes().size(), 3U) << "the second sentence's tree";
    EXPECT_FALSE(tree.Document().IsModified());
}

INSTANTIATE_TEST_SUITE_P(Encodings, Editor, ::testing::Values("UTF-8", "ShiftJIS", "EUC_JP"));

}  // namespace
}  // namespace borvo
