/*
 * Drives the editor window against a test database and a running engine, once for each encoding.
 * The fixture stores three short sentences, notes the bytes where 東京 lies in each, and the tests
 * open the window on such spans. They click, type and store as a user would. What was stored is
 * read back through a separate engine started for each query, so those checks see the database and
 * not the window's state. Prompts take their answers from a queue that must be filled before the
 * step that asks.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "engine/model/KwicItem.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "lunet/CLunetGrid.h"
#include "lunet/CLunetMainFrame.h"
#include "lunet/CStructure.h"
#include "lunet/Commands.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/QueuedAnswers.h"
#include "store/Loader.h"
#include "support/ChildProcesses.h"
#include "support/TestDatabase.h"
#include "widgets/CShellCtrl.h"

namespace lunet {
namespace {

// The second field is made from the surface, so 東京 gets 東京よみ. The surface stays at index 0, where
// Load looks for it.
store::Word Word(const std::string& surface, const std::string& pos) {
    return {surface, surface + "よみ", "", surface, pos, "", ""};
}

// The engine that this process started; 0 when none runs.
int OwnEngine() {
    const std::vector<int> engines = test::RunningChildren(QStringLiteral("Trelk"));
    // Record waits for its own engine to finish, so an engine still running here belongs to a
    // window.
    return engines.empty() ? 0 : engines.front();
}

// A span of the corpus in bytes of the tested encoding; `end` is one past the last byte.
struct Place {
    long long begin, end;
};

// Three sentences that each hold 東京, in phrases that depend on one another; the lexicon also knows 東 and 京.
class LunetFrameTest : public testing::TestWithParam<std::string> {
protected:
    LunetFrameTest()
        : prompts_([](const platform::ui::PromptRequest& asked) { ADD_FAILURE() << asked.text.toStdString(); }),
          encoding_(GetParam()) {
        qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
        // Load fills places_ and needs the database's name, so it runs in the body, when all
        // members exist.
        Load();
        corpus_.corpusName = QString::fromStdString(database_.Name());
        const store::Account account = test::DatabaseAccount();
        corpus_.server = QString::fromStdString(account.server);
        corpus_.user = QString::fromStdString(account.user);
        corpus_.password = QString::fromStdString(account.password);
        // No such file exists until a test writes one; a test that wants the part of speech menu
        // must do so before it opens the window.
        corpus_.posListPath = folder_.filePath(QStringLiteral("none.txt"));
    }

    void Load() {
        const std::vector<std::vector<store::Word>> sentences = {
            {Word("猫", "名詞"), Word("が", "助詞"), Word("東京", "名詞"), Word("へ", "助詞")},
            {Word("東京", "名詞"), Word("に", "助詞"), Word("行く", "動詞")},
            {Word("犬", "名詞"), Word("と", "助詞"), Word("東京", "名詞")},
        };
        store::Connection connection(test::DatabaseAccount());
        store::Loader loader(connection, database_.Name(), {});
        loader.BeginSource("a.txt");
        long long offset = 0;
        for (const auto& words : sentences) {
            store::Sentence sentence;
            for (const store::Word& word : words) {
                if (word[0] == "東京") places_.push_back({offset, offset + Bytes("東京")});
                // In UTF-8 猫 and が take 3 bytes each, so the first place is 6 to 12; in Shift_JIS
                // they take 2 each and it is 4 to 8.
                offset += Bytes(word[0]);
                sentence.words.push_back(loader.AddWord(word));
            }
            // A sentence takes one byte more than its words. In UTF-8 the first has 15, so the
            // second begins at 16; without this step the later places would be off.
            ++offset;
            // The first two words form a phrase that depends on phrase 2, and the remaining words
            // form phrase 2, which depends on none. A sentence of four words gives 2 and 2, one of
            // three gives 2 and 1.
            sentence.phrases = {{2, 2, "D"}, {static_cast<std::uint32_t>(words.size() - 2), 0, ""}};
            loader.AddSentence(sentence);
        }
        // These stand in no sentence. The engine needs them to offer an analysis for each half
        // once 東京 is split.
        loader.AddWord(Word("東", "接頭辞"));
        loader.AddWord(Word("京", "名詞"));
        loader.Commit();
    }

    // The length in the tested encoding: 東京 is 6 bytes in UTF-8 and 4 in Shift_JIS. Positions must
    // be computed with this and not from the length of the UTF-8 literal.
    long long Bytes(const std::string& text) const {
        return static_cast<long long>(encoding_.Encode(QString::fromStdString(text)).size());
    }

    std::unique_ptr<CLunetMainFrame> Frame(std::vector<CLunetMainFrame::Span> spans) {
        auto frame = std::make_unique<CLunetMainFrame>(corpus_, std::move(spans));
        frame->show();
        // The sentence is fetched here, so the answer to a prompt about a bad span must be queued
        // before Frame is called.
        frame->Start();
        return frame;
    }

    std::vector<CLunetMainFrame::Span> AllPlaces() const {
        std::vector<CLunetMainFrame::Span> spans;
        for (const Place& place : places_) spans.emplace_back(place.begin, place.end);
        return spans;
    }

    // A fresh engine's record of the sentence that holds the position.
    engine::KwicItem Record(long long position) {
        QProcess trelk;
        trelk.start(platform::FindProgram(QStringLiteral("Trelk")), {});
        EXPECT_TRUE(trelk.waitForStarted());
        // The corpus is opened before the query that names it. Closing the input afterwards tells
        // the engine that no more commands come, so it can exit and waitForFinished can return.
        trelk.write(encoding_.Encode(corpus_.GetOpenCommand(QString::fromStdString(GetParam()))).c_str());
        trelk.write(QStringLiteral("Q (\"%1\" %2)\n").arg(corpus_.corpusName).arg(position).toUtf8());
        trelk.closeWriteChannel();
        EXPECT_TRUE(trelk.waitForFinished());
        engine::KwicItem item;
        for (const QByteArray& line : trelk.readAllStandardOutput().split('\n')) {
            // Only a line that starts with "R " holds a record; the two characters are cut off
            // before it is parsed. With no such line the item comes back as it was made.
            if (!line.startsWith("R ")) continue;
            const std::string bytes = line.mid(2).toStdString();
            engine::StreamReader reader(bytes, encoding_);
            item.Read(reader);
        }
        return item;
    }

    // Writes each word as surface/phrase>head, so 東京 in phrase 2 with no head becomes 東京/2>0. One
    // comparison of two such strings covers the words, their phrases and their links.
    static QString Surfaces(const engine::KwicItem& item) {
        QStringList words;
        for (const engine::KwicPortion* portion : {&item.left, &item.centre, &item.right})
            for (const engine::KwicProperty& word : portion->Words())
                words << word.GetValue(engine::Morph) + u'/' + QString::number(word.Phrase()) + u'>' +
                             QString::number(word.Head());
        return words.join(u' ');
    }

    // The record's words with 東京 split in two, each half in the phrase and with the head that it had.
    static QString Split(QString words) {
        const qsizetype at = words.indexOf(QStringLiteral("東京/"));
        // The 3 skips 東, 京 and the slash. For "東京/2>0 へ/2>0" the link is "2>0", and the six
        // characters from 東 on become "東/2>0 京/2>0". The string must contain 東京, and only its
        // first occurrence is split.
        const QString link = words.mid(at + 3).section(u' ', 0, 0);
        return words.replace(at, 3 + link.size(), QStringLiteral("東/%1 京/%1").arg(link));
    }

    // Presses the mouse between the first two characters of the word.
    static void ClickGap(CStructure& structure, int word) {
        const WordPlace& place = structure.Place(word);
        // The right edge of the first character is a gap only in a word of two or more characters.
        // Place answers in the layout's coordinates, which ToWindow turns into those of the widget
        // that gets the click.
        const QPoint gap = structure.ToWindow({place.chars[0].right(), place.box.center().y()});
        QTest::mouseClick(&structure, Qt::LeftButton, {}, gap);
    }

    static void ClickWord(CStructure& structure, int word) {
        const QPoint at = structure.ToWindow(structure.Place(word).chars[0].center());
        QTest::mouseClick(&structure, Qt::LeftButton, {}, at);
    }

    static void ClickHeader(CLunetGrid& grid, int row) {
        // Rows count from 1 here, so row 1 is section 0. The click goes to the viewport, because
        // that is the widget in which a header takes its mouse events.
        QHeaderView* header = grid.verticalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          {header->width() / 2, header->sectionViewportPosition(row - 1) + 5});
    }

    QTemporaryDir folder_;
    platform::ui::QueuedAnswers prompts_;
    engine::Encoding encoding_;
    // Both overrides last as long as the fixture, so a window made in a test finds the tested
    // encoding and the engine's command in the settings, and the next test starts from the old
    // values.
    kwicoption::ScopedSetting<QString> engineEncoding_{kwicoption::setting::EngineEncode,
                                                       QString::fromStdString(GetParam())};
    kwicoption::ScopedSetting<QString> engine_{kwicoption::setting::EngineTagCmd, QStringLiteral("Trelk.exe")};
    test::TestDatabase database_{"lunet"};
    engine::Corpus corpus_;
    std::vector<Place> places_;
};

TEST_P(LunetFrameTest, SplitsAWordInEveryPlaceAndTheNextSearchFindsTheNewWords) {
    // Read before the edit, as the measure for the phrases and links that must stay.
    const QString before = Surfaces(Record(places_[0].begin));
    auto frame = Frame(AllPlaces());
    CStructure& structure = frame->Structure();
    ASSERT_EQ(structure.Sentence().Size(), 1);
    EXPECT_EQ(structure.Sentence().Word(0).GetText(), "東京");
    EXPECT_FALSE(FindAction(frame.get(), kUndo)->isEnabled());

    ClickGap(structure, 0);
    ASSERT_EQ(structure.Sentence().Size(), 2);
    EXPECT_TRUE(FindAction(frame.get(), kUndo)->isEnabled());
    // Clicking a word brings its candidates into the grid, and clicking a row's header chooses
    // that row. Both halves need a choice, or the edit is not stored.
    for (int word : {0, 1}) {
        ClickWord(structure, word);
        ASSERT_EQ(frame->Grid().rowCount(), 2) << "the engine's analysis and the editable row";
        ClickHeader(frame->Grid(), 1);
        // Header row 1 is grid row 0, whose colour shows that it is now the chosen one.
        EXPECT_EQ(frame->Grid().item(0, 0)->background().color(), CLunetGrid::kCurrent);
    }
    EXPECT_EQ(structure.Sentence().Word(0).Chosen()->GetValue(engine::Pos), "接頭辞");
    if (qEnvironmentVariableIsSet("TAVIK_SCREENSHOTS")) {
        QCoreApplication::processEvents();  // lay out what is pending before the picture
        frame->grab().save(qEnvironmentVariable("TAVIK_SCREENSHOTS") + QStringLiteral("/lunet.png"));
    }
    // The tool button's object name is the number of its command.
    QTest::mouseClick(frame->findChild<QToolButton*>(QString::number(kOk)), Qt::LeftButton);
    EXPECT_FALSE(frame->isVisible()) << "a stored edit closes the editor";
    EXPECT_TRUE(prompts_.Asked().empty());

    for (const Place& place : places_) {
        const engine::KwicItem record = Record(place.begin);
        const QString words = Surfaces(record);
        EXPECT_TRUE(words.contains(QStringLiteral("東/"))) << words.toStdString();
        EXPECT_TRUE(words.contains(QStringLiteral("京/"))) << words.toStdString();
        EXPECT_FALSE(words.contains(QStringLiteral("東京"))) << words.toStdString();
    }
    // Phrases and links stay: the split word's phrase holds both halves, and the rest is as it was.
    QString expected = before;
    // In the first sentence 東京 lies in phrase 2, which has no head. Both halves must take over
    // that link, and all other words must compare equal.
    expected.replace(QStringLiteral("東京/2>0"), QStringLiteral("東/2>0 京/2>0"));
    EXPECT_EQ(Surfaces(Record(places_[0].begin)), expected);
    // The next sentence's words start where they did.
    EXPECT_EQ(Record(places_[1].begin).position, places_[1].begin);
}

TEST_P(LunetFrameTest, AWordWithoutAnalysisOrAStoreThatFailsKeepsTheEditOnScreen) {
    auto frame = Frame(AllPlaces());
    CStructure& structure = frame->Structure();
    ClickGap(structure, 0);
    // Two answers, since a failed Ok asks twice: first for the reason, then with "Update failed".
    prompts_.AnswerMessage(QMessageBox::Ok);
    prompts_.AnswerMessage(QMessageBox::Ok);
    frame->Ok();
    ASSERT_EQ(prompts_.Asked().size(), 2u);
    EXPECT_EQ(prompts_.Asked()[0].text, "Please select a row for each word.");
    EXPECT_EQ(prompts_.Asked()[1].text, "Update failed");

    // A place whose text differs from the sentence's: the engine refuses to store anything.
    auto mismatched = AllPlaces();
    // Moves the last span back by one character, from 東京 to と東. The length still fits, so only the
    // text itself tells the engine that the place is wrong.
    mismatched.back().first -= Bytes("と");
    mismatched.back().second -= Bytes("と");
    // A second window. The first stays open with its split unsaved and is used again at the end of
    // the test.
    auto refused = Frame(mismatched);
    ClickWord(refused->Structure(), 0);
    ClickHeader(refused->Grid(), 1);
    prompts_.AnswerMessage(QMessageBox::Ok);
    prompts_.AnswerMessage(QMessageBox::Ok);
    refused->Ok();
    // Both windows ask through the same queue, so the count goes on from the first one's two
    // prompts.
    ASSERT_EQ(prompts_.Asked().size(), 4u);
    EXPECT_TRUE(prompts_.Asked()[2].text.startsWith(QStringLiteral("コマンド:\nu ")))
        << prompts_.Asked()[2].text.toStdString();
    EXPECT_TRUE(prompts_.Asked()[2].text.contains(QStringLiteral("返答:n "))) << prompts_.Asked()[2].text.toStdString();
    EXPECT_EQ(prompts_.Asked()[3].text, "Update failed");
    EXPECT_TRUE(refused->isVisible());
    EXPECT_EQ(refused->Structure().Sentence().Word(0).GetText(), "東京");

    // Closing with changes asks as Cancel does; No keeps the window.
    prompts_.AnswerMessage(QMessageBox::No);
    // The answer No has to stop the close itself, not only the question; the window is then left
    // through Cancel with Yes.
    frame->close();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(prompts_.Asked().back().text, "Quit without saving?");
    prompts_.AnswerMessage(QMessageBox::Yes);
    frame->Cancel();
    EXPECT_FALSE(frame->isVisible());
}

TEST_P(LunetFrameTest, ASpanThatIsNotWholeWordsShowsTheReplyAndAnEmptyWindow) {
    prompts_.AnswerMessage(QMessageBox::Ok);
    // One byte past the start lies inside 東 in both encodings, so the span cannot begin at a word.
    auto frame = Frame({{places_[0].begin + 1, places_[0].end}});
    ASSERT_EQ(prompts_.Asked().size(), 1u);
    EXPECT_TRUE(prompts_.Asked()[0].text.startsWith(QStringLiteral("Unexpected reply:\nquery=[g ")));
    EXPECT_EQ(frame->Structure().Sentence().Size(), 0);
    // No answer is queued here, so a question about unsaved changes would fail the test.
    frame->Cancel();
    EXPECT_FALSE(frame->isVisible()) << "nothing changed, so nothing is asked";
}

// A click on the empty part of the window below the words leaves the arrow keys to the words.
TEST_P(LunetFrameTest, ArrowKeysMoveBetweenTheWordsAfterAClickBelowThem) {
    // The span covers the whole first sentence, which gives four words to move between.
    auto frame = Frame({{0, Bytes("猫が東京へ")}});
    // Narrow and tall, so that after 25 zoom steps the words run past the right edge but still
    // leave room below them for the click.
    frame->resize(300, 900);
    CStructure& structure = frame->Structure();
    ASSERT_EQ(structure.Sentence().Size(), 4);
    for (int i = 0; i < 25; ++i) FindAction(frame.get(), kZoomIn)->trigger();
    auto* view = frame->findChild<QScrollArea*>();
    ASSERT_TRUE(view);
    QWidget* viewport = view->viewport();
    // Lets the pending layout run, since the geometry and the scroll range read next depend on the
    // zoom.
    QTest::qWait(0);
    const QPoint below(10, structure.geometry().bottom() + 10);
    ASSERT_LT(below.y(), viewport->height());
    ASSERT_GT(view->horizontalScrollBar()->maximum(), 0) << "the words are wider than the view";
    const int scrolled = view->horizontalScrollBar()->value();
    ClickWord(structure, 0);
    // This click lands on the scroll area's viewport and not on the words. The keys below go to
    // whichever widget then has the focus, so they reach the words only if the focus stayed there.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, below);
    // From word 0 the right key steps to 1, 2 and 3 and then stays on the last word; the left key
    // goes back to 2.
    for (const auto& [key, current] :
         {std::pair{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Right, 3}, {Qt::Key_Left, 2}}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(structure.Sentence().Current(), current);
    }
    // Arrow keys that reached the scroll area instead would have moved its bar.
    EXPECT_EQ(view->horizontalScrollBar()->value(), scrolled);
    frame->Cancel();
}

TEST_P(LunetFrameTest, TheAboutBoxHasACaptionOfItsOwn) {
    auto frame = Frame(AllPlaces());
    prompts_.AnswerMessage(QMessageBox::Ok);
    FindAction(frame.get(), kAbout)->trigger();
    ASSERT_EQ(prompts_.Asked().size(), 1u);
    EXPECT_EQ(prompts_.Asked()[0].caption, QStringLiteral("バージョン情報 Lunet"));
    EXPECT_EQ(prompts_.Asked()[0].text, "Lunet Version 2.0");
    frame->Cancel();
}

TEST_P(LunetFrameTest, UndoAfterASplitBringsBackTheFetchedAnalysisAsTheChosenRow) {
    auto frame = Frame(AllPlaces());
    CStructure& structure = frame->Structure();
    ClickWord(structure, 0);
    ASSERT_EQ(frame->Grid().rowCount(), 2);
    EXPECT_EQ(structure.Sentence().Word(0).Chosen()->Third(), 0) << "matched with the engine's candidate";
    ClickGap(structure, 0);
    // The split happens after the word's analysis was chosen, so undo has to bring back that
    // choice along with the single word.
    QTest::mouseClick(frame->findChild<QToolButton*>(QString::number(kUndo)), Qt::LeftButton);
    ASSERT_EQ(structure.Sentence().Size(), 1);
    ClickWord(structure, 0);
    EXPECT_EQ(frame->Grid().item(0, 0)->background().color(), CLunetGrid::kCurrent);
    EXPECT_TRUE(FindAction(frame.get(), kRedo)->isEnabled());
    // The join button of the only word is hidden; a typed part of speech goes into the editable row only.
    EXPECT_FALSE(structure.JoinButton(0)->isVisible());
    // Stands for typing into the cell. The typed text shows in the editable row, while the word
    // keeps the engine's 名詞, because that row was not chosen by its header.
    frame->OnCellEdited(engine::Pos, QStringLiteral("固有名詞"));
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->Grid().item(1, engine::Pos)->text(), "固有名詞");
    EXPECT_EQ(structure.Sentence().Word(0).Chosen()->GetValue(engine::Pos), "名詞");
    prompts_.AnswerMessage(QMessageBox::Yes);
    frame->Cancel();
}

// The engine dies between two edits: the next command starts another, which opens the corpus before it answers.
TEST_P(LunetFrameTest, AnEngineThatDiesMidEditIsStartedAgainAndTheEditIsStored) {
    std::vector<QString> expected;
    // Worked out from the stored records before the edit, so each place keeps its own phrase and
    // head: 東京 lies in phrase 1 of the second sentence and in phrase 2 of the others.
    for (const Place& place : places_) expected.push_back(Split(Surfaces(Record(place.begin))));
    auto frame = Frame(AllPlaces());
    CStructure& structure = frame->Structure();
    ClickGap(structure, 0);
    auto* console = frame->findChild<widgets::CShellCtrl*>(widgets::IdName(kConsole));
    const int first = OwnEngine();
    ASSERT_GT(first, 0);
    ASSERT_EQ(::kill(first, SIGKILL), 0);
    // The window learns of the engine's end only through events. Without this wait the next click
    // could send its command to the dead process.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !console->Link().Started(); }, 30000));

    for (int word : {0, 1}) {
        ClickWord(structure, word);
        ASSERT_EQ(frame->Grid().rowCount(), 2) << "the candidates come from the new engine";
        ClickHeader(frame->Grid(), 1);
    }
    // Another process number proves that the engine was started anew. The check for prompts
    // further down shows that this happened without a question to the user.
    EXPECT_NE(OwnEngine(), first);
    EXPECT_EQ(structure.Sentence().Size(), 2) << "the split outlives the engine";
    frame->Ok();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(prompts_.Asked().empty());
    for (std::size_t i = 0; i < places_.size(); ++i) EXPECT_EQ(Surfaces(Record(places_[i].begin)), expected[i]);
}

// A right click on the editable row's part of speech opens the corpus's menu; the leaf chosen there is stored.
TEST_P(LunetFrameTest, APartOfSpeechFromTheMenuIsStoredWithTheEditableRow) {
    QFile list(corpus_.posListPath);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The list is written in MS932 under both tested encodings. A leading comma puts an entry
    // below the last one without, so 一般 and 固有名詞 belong to 名詞.
    list.write(engine::Encoding("MS932").Encode(QStringLiteral("名詞\n,一般\n,固有名詞\n動詞")).c_str());
    list.close();
    auto frame = Frame(AllPlaces());
    CStructure& structure = frame->Structure();
    ClickWord(structure, 0);
    CLunetGrid& grid = frame->Grid();
    ASSERT_EQ(grid.rowCount(), 2);

    const QRect cell = grid.visualRect(grid.model()->index(1, engine::Pos));
    // Through the window, as the platform delivers a right click: the press, then the context menu event.
    QTest::mouseClick(frame->windowHandle(), Qt::RightButton, {}, grid.viewport()->mapTo(frame.get(), cell.center()));
    // The menu must open without blocking, because the keys that steer it are sent from this same
    // function.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 2) << "名詞 and 動詞, the last line without its line feed";
    EXPECT_EQ(menu->actions()[1]->text(), "動詞");
    // Down to 名詞, into its menu, down to 固有名詞, and Enter.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(QApplication::activePopupWidget(), key);
    EXPECT_FALSE(QApplication::activePopupWidget());
    // The chosen leaf is written with its parent, joined by a hyphen.
    ASSERT_EQ(grid.item(1, engine::Pos)->text(), "名詞-固有名詞");

    // The menu only fills the cell. Choosing the editable row, the second one, is what gives its
    // values to the word.
    ClickHeader(grid, 2);
    EXPECT_EQ(structure.Sentence().Word(0).Chosen()->GetValue(engine::Pos), "名詞-固有名詞");
    frame->Ok();
    EXPECT_FALSE(frame->isVisible());
    for (const Place& place : places_) {
        const engine::KwicItem record = Record(place.begin);
        // The centre of a record begins with the word at the position asked for, so its first word
        // is the edited one.
        EXPECT_EQ(record.centre.Words().front().GetValue(engine::Pos), "名詞-固有名詞");
        EXPECT_EQ(record.centre.Words().front().GetValue(engine::Morph), "東京");
    }
}

// GoogleTest allows only letters, digits and underscores in a parameter's name, so the hyphen of
// "UTF-8" has to go.
INSTANTIATE_TEST_SUITE_P(Encodings, LunetFrameTest, testing::Values("UTF-8", "Shift_JIS"),
                         [](const auto& encoding) { return encoding.param == "UTF-8" ? "Utf8" : "ShiftJis"; });

}  // namespace
}  // namespace lunet
