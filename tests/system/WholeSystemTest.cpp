// The seven programs as one: the wizard loads the sample into a new corpus database, Tavik searches and counts it,
// the tag editor and the tree editor correct it, the word structure viewer draws a compound, the parser front end
// runs, and an export through Save As holds both corrections; then Exit. Every program runs as a process of its own
// and is driven from outside, through the X server; each step is checked on what the programs wrote.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <functional>

#include "engine/link/DependencyDb.h"
#include "engine/model/KwicItem.h"
#include "kwicoption/AppSettings.h"
#include "platform/Positions.h"
#include "platform/ProgramPaths.h"
#include "store/Connection.h"
#include "support/ChildProcesses.h"
#include "support/Recorder.h"
#include "support/TestDatabase.h"
#include "system/ForeignWindow.h"
#include "system/LunetScreen.h"
#include "system/LunetSplit.h"
#include "system/TavikCorpus.h"
#include "system/TavikWindow.h"

namespace system_test {
namespace {

// A corpus name of letters and digits only, as the wizard's name field takes it; the database goes with the test.
class OwnDatabase {
public:
    OwnDatabase() : name_("whole" + std::to_string(getpid())) { Drop(); }
    ~OwnDatabase() { Drop(); }
    OwnDatabase(const OwnDatabase&) = delete;
    OwnDatabase& operator=(const OwnDatabase&) = delete;
    const std::string& Name() const { return name_; }

private:
    void Drop() const {
        try {
            store::Connection(test::DatabaseAccount())
                .TryExecute("DROP DATABASE IF EXISTS " + store::Connection::QuoteName(name_));
        } catch (...) {
            // The server has gone; it takes its databases with it.
        }
    }
    std::string name_;
};

class WholeSystemTest : public testing::Test {
protected:
    WholeSystemTest() {
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
    }
    // An editor that a failed step left open goes with the test.
    ~WholeSystemTest() override {
        for (const ForeignWindow* window : {&lunet_, &borvo_, &quillo_, &sedrin_})
            if (window->Pid() > 0 && ::kill(window->Pid(), 0) == 0) ::kill(window->Pid(), SIGKILL);
    }

    void Shot(const ForeignWindow& window, const QString& name) const { Shot(window.Grab(), name); }
    void Shot(const QImage& image, const QString& name) const {
        if (const QString folder = qEnvironmentVariable("TAVIK_SCREENSHOTS"); !folder.isEmpty())
            image.save(QStringLiteral("%1/whole-%2.png").arg(folder, name));
    }

    // Waits until the window shows what the test expects; what it showed last is kept with the screenshots when
    // it never does.
    bool Shows(const ForeignWindow& window, const QString& name, const std::function<bool(const QImage&)>& expected) {
        if (QTest::qWaitFor([&] { return expected(window.Grab()); }, 30000)) return true;
        Shot(window, name + QStringLiteral("-unexpected"));
        return false;
    }

    // What Tavik showed when one of its steps did not happen is kept with the screenshots.
    bool Step(bool happened, const char* name) const {
        if (!happened) Shot(tavik_.Window(), QStringLiteral("tavik-%1-unexpected").arg(QLatin1String(name)));
        return happened;
    }

    // A string search into a fresh list, from the String page, until its answer has ended; then where the list
    // shows its rows, and the rows as Tavik copies them, in their order.
    bool Search(const QString& text, QRect& rows, std::vector<std::unique_ptr<engine::KwicItem>>& items) {
        if (!Step(tavik_.TakeKeyboard() && tavik_.DeleteAll(), "delete-all") ||
            !Step(tavik_.SearchString(text), "search"))
            return false;
        // Rows are found by their background, which a selected row does not show; Copy selects them all.
        shown_ = tavik_.Window().Grab();
        rows = TavikWindow::Rows(shown_);
        items = tavik_.CopyAll();
        return !items.empty();
    }

    // The copied rows as a failed check shows them: position and centre, one a line.
    static std::string Listing(const std::vector<std::unique_ptr<engine::KwicItem>>& items) {
        QString text;
        for (const auto& item : items)
            text += QStringLiteral("\n%1 %2")
                        .arg(item->position)
                        .arg(item->centre.ToText(item->centre.Size(), false, false));
        return text.toStdString();
    }

    // A file dialog of Tavik's, by its title: the path typed into its name field, then the keys that end it.
    static void AnswerFileDialog(const QString& title, const QString& path, const QStringList& keys) {
        ForeignWindow dialog;
        ASSERT_TRUE(dialog.Find(title, 30000)) << title.toStdString();
        ASSERT_TRUE(dialog.HasKeyboard(30000));
        dialog.Keys({QStringLiteral("ctrl+a")});
        ASSERT_TRUE(dialog.Type(path));
        dialog.Keys(keys);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ForeignWindow::Visible(title).isEmpty(); }, 30000));
    }

    void LoadWithTheWizard();
    void FillTheWizard(ForeignWindow& wizard);
    void StartTavik();
    void SearchAndCount();
    void CorrectAWordInLunet();
    void CorrectATreeInBorvo();
    void DrawACompoundInQuillo();
    void RunTheParserInSedrin();
    void ExportHoldsBothCorrections();
    void ExitTavik();

    QTemporaryDir home_;
    OwnDatabase database_;
    QString definition_ = home_.filePath("sample.def");
    QStringList sentences_ = SampleSentences();
    // The parser that the front end starts: a stand-in on the PATH that Tavik, and so Sedrin, inherits.
    const test::Recorder cabocha_{QStringLiteral("cabocha")};
    TavikWindow tavik_;
    QImage shown_;  // the list as the last search showed it, before Copy selected its rows
    ForeignWindow lunet_;
    ForeignWindow borvo_;
    ForeignWindow quillo_;
    ForeignWindow sedrin_;
};

// The number of sentences of the corpus as its loaded tables hold them; -1 while there are none.
int StoredSentences(const std::string& name) {
    try {
        return static_cast<int>(
            store::Connection(test::DatabaseAccount())
                .QueryNumber("SELECT sentences FROM " + store::Connection::QuoteName(name) + ".tavik_corpus"));
    } catch (const std::exception&) {
        return -1;
    }
}

// The wizard's pages up to the last, which is left open.
void WholeSystemTest::FillTheWizard(ForeignWindow& wizard) {
    // A new page shows a new title, and its first field has the keyboard. Below the title, a button that is
    // pressed changes the picture before the page does.
    const QString tab = QStringLiteral("Tab");
    const auto title = [&] {
        const QImage image = wizard.Grab();
        return image.copy(0, 0, image.width(), 40);
    };
    const auto next = [&](const QString& name, const QStringList& keys) {
        Shot(wizard, name);
        const QImage before = title();
        wizard.Keys(keys);
        ASSERT_TRUE(QTest::qWaitFor([&] { return title() != before; }, 30000)) << "still on " << name.toStdString();
    };
    wizard.Click({300, 200});
    next(QStringLiteral("pendra-1"), {QStringLiteral("alt+n")});

    ASSERT_TRUE(wizard.Type(QStringLiteral(SAMPLE_FOLDER "/corpus")));
    wizard.Keys({tab});
    ASSERT_TRUE(wizard.Type(QStringLiteral("Ca")));  // CaboCha
    wizard.Keys({tab});
    ASSERT_TRUE(wizard.Type(QStringLiteral("J")));  // Japanese
    wizard.Keys({tab});
    ASSERT_TRUE(wizard.Type(QStringLiteral("Co")));  // Comp
    wizard.Keys({tab});
    ASSERT_TRUE(wizard.Type(QStringLiteral(SAMPLE_FOLDER "/compounds.txt")));
    next(QStringLiteral("pendra-2"), {QStringLiteral("alt+n")});

    // The name's mnemonic is Next's too, so this page's Next is reached with the tab key.
    const store::Account account = test::DatabaseAccount();
    ASSERT_TRUE(wizard.Type(QString::fromStdString(database_.Name())));
    wizard.Keys({tab});
    ASSERT_TRUE(wizard.Type(QStringLiteral("localhost")));
    wizard.Keys({tab});
    ASSERT_TRUE(wizard.Type(QString::fromStdString(account.user)));
    wizard.Keys({tab});
    ASSERT_TRUE(wizard.Type(QString::fromStdString(account.password)));
    next(QStringLiteral("pendra-3"), {tab, tab, tab, tab, QStringLiteral("space")});
}

// Page by page with the keyboard, as a user would fill it in: a new definition, the sample with its compounds,
// this test's database, every attribute; then the file's name, and the converter in the run window.
void WholeSystemTest::LoadWithTheWizard() {
    QProcess pendra;
    pendra.start(platform::FindProgram(QStringLiteral("Pendra")), {});
    ForeignWindow wizard;
    ASSERT_TRUE(wizard.Find(QStringLiteral("Pendra for Tavik"), 30000));
    FillTheWizard(wizard);
    if (HasFatalFailure()) return;
    Shot(wizard, QStringLiteral("pendra-4"));
    wizard.Keys({QStringLiteral("alt+f")});
    ForeignWindow save;
    ASSERT_TRUE(save.Find(QStringLiteral("Save settings to DEF file"), 30000));
    ASSERT_TRUE(save.HasKeyboard(30000));
    Shot(save, QStringLiteral("pendra-save"));
    ASSERT_TRUE(save.Type(definition_));
    save.Keys({QStringLiteral("Return")});
    ForeignWindow run;
    ASSERT_TRUE(run.Find(QStringLiteral("MorvaneView"), 30000));
    // The load is published whole at its end; the run window is closed once the converter has ended, too.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return StoredSentences(database_.Name()) == 140 &&
                   test::RunningChildren(QStringLiteral("Morvane"), static_cast<int>(pendra.processId())).empty();
        },
        120000));
    Shot(run, QStringLiteral("pendra-run"));
    ASSERT_TRUE(run.HasKeyboard(30000));
    run.Keys({QStringLiteral("Escape")});
    ASSERT_TRUE(pendra.waitForFinished(30000)) << "closing the run window ends the wizard";
    EXPECT_EQ(pendra.exitCode(), 0);
    QFile written(definition_);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("corpusname=%1\r\n").arg(QString::fromStdString(database_.Name()))));
    EXPECT_TRUE(text.contains(QStringLiteral("lexicontype=4\r\n"))) << text.toStdString();
}

// Tavik on a profile of its own, with the engine encoding UTF-8: the definition that the wizard wrote is added from
// the Corpus page's file dialog.
void WholeSystemTest::StartTavik() {
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    settings.Load();
    settings.Set(kwicoption::setting::EngineEncode, QStringLiteral("UTF-8"));
    settings.Save();
    ASSERT_TRUE(tavik_.Start({}));
    ASSERT_TRUE(Step(tavik_.TakeKeyboard(), "start"));
    Shot(tavik_.Window(), QStringLiteral("tavik-start"));
    tavik_.Keys({QStringLiteral("alt+a")});  // the Corpus page's "&Add..."
    AnswerFileDialog(QStringLiteral("Add Corpus Definition Files"), definition_, {QStringLiteral("Return")});
}

// A string's hits are every place the sample holds it; the word count of the tag page, saved as CSV, counts every
// word: the total's row first, then a row for each word.
void WholeSystemTest::SearchAndCount() {
    QRect rows;
    std::vector<std::unique_ptr<engine::KwicItem>> hits;
    ASSERT_TRUE(Search(QStringLiteral("料理"), rows, hits));
    const int expected = Matches(sentences_, QStringLiteral("料理"));
    ASSERT_GT(expected, 1);
    if (platform::IntSize(hits) != expected) Shot(shown_, QStringLiteral("tavik-hits-unexpected"));
    ASSERT_EQ(platform::IntSize(hits), expected) << Listing(hits);
    for (const auto& item : hits)
        EXPECT_TRUE(item->centre.ToText(item->centre.Size(), false, false).contains(QStringLiteral("料理")));
    Shot(tavik_.Window(), QStringLiteral("tavik-hits"));

    const QString counts = home_.filePath("counts.csv");
    ASSERT_TRUE(Step(tavik_.CountWordsInto(counts), "count"));
    Shot(tavik_.Window(), QStringLiteral("tavik-count"));
    // Saved whole under its name, so once it is there it holds every row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(counts); }, 60000));
    QFile csv(counts);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Every cell follows a comma; no byte of a word in this file's encoding is a comma or a quote. The count in the
    // first corpus is the grid's ninth column.
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_GT(lines.size(), 2);
    const auto count = [](const QByteArray& line) { return line.split(',').value(8).toLongLong(); };
    long long words = 0;
    for (qsizetype line = 1; line < lines.size(); ++line) words += count(lines[line]);
    EXPECT_EQ(count(lines[0]), 2135);
    EXPECT_EQ(words, 2135);
    ASSERT_TRUE(Step(tavik_.WorksheetInFront(), "worksheet"));
}

// The three hits where 日本 is a word of its own, chosen in the list and split in the tag
// editor into 日 and 本, each with the engine's first analysis; the next search finds the two words in all three
// places.
void WholeSystemTest::CorrectAWordInLunet() {
    QRect rows;
    std::vector<std::unique_ptr<engine::KwicItem>> hits;
    ASSERT_TRUE(Search(QStringLiteral("日本"), rows, hits));
    std::vector<int> wanted;
    for (int row = 0; row < platform::IntSize(hits); ++row) {
        const engine::KwicItem& item = *hits[row];
        if (item.centre.Size() == 1 && item.centre.Words().front().GetValue(engine::Morph) == QStringLiteral("日本"))
            wanted.push_back(row);
    }
    ASSERT_EQ(wanted.size(), 3U);
    // Every row, then the others taken out of the selection with the control key: the list moves a selection of one
    // row along with its current row, so a Ctrl+click that adds a second row to one selected row loses the first.
    const int count = platform::IntSize(hits);
    tavik_.Keys({QStringLiteral("ctrl+l")});
    for (int row = 0; row < count; ++row)
        if (std::find(wanted.begin(), wanted.end(), row) == wanted.end())
            tavik_.Window().ClickWith(QStringLiteral("ctrl"), TavikWindow::RowCentre(rows, count, row));
    Shot(tavik_.Window(), QStringLiteral("tavik-lunet-rows"));
    ASSERT_TRUE(
        Step(tavik_.ChooseFromListMenu(TavikWindow::RowCentre(rows, count, wanted.back()), {QStringLiteral("l")}),
             "lunet-menu"));
    ASSERT_TRUE(Step(lunet_.Find(QStringLiteral("Lunet"), 60000), "lunet"));
    std::vector<QRect> boxes;
    ASSERT_TRUE(
        Shows(lunet_, QStringLiteral("lunet"), [](const QImage& image) { return WordBoxes(image).size() == 1; }));
    Shot(lunet_, QStringLiteral("lunet-start"));
    ASSERT_TRUE(SplitAndChooseFirstAnalyses(
        lunet_,
        [&](const std::function<bool(const QImage&)>& expected) {
            return Shows(lunet_, QStringLiteral("lunet"), expected);
        },
        boxes));
    Shot(lunet_, QStringLiteral("lunet-chosen"));
    lunet_.Click({boxes[1].right() + 40, boxes[1].bottom() + 20}, 3);  // File, then OK
    lunet_.Keys({QStringLiteral("f"), QStringLiteral("Return")});
    ASSERT_TRUE(lunet_.Ended(30000)) << "the editor closes once it has stored the words";

    ASSERT_TRUE(Search(QStringLiteral("日本"), rows, hits));
    int split = 0;
    for (const auto& item : hits)
        split += item->centre.Size() == 2 && item->centre.Words()[0].GetValue(engine::Morph) == QStringLiteral("日") &&
                 item->centre.Words()[1].GetValue(engine::Morph) == QStringLiteral("本");
    EXPECT_EQ(split, 3);
}

// The number of phrases of a sentence as the database holds them.
int StoredPhrases(const std::string& name, int sentence) {
    const store::Account account = test::DatabaseAccount();
    engine::DependencyDb db({"localhost", account.user, account.password}, name);
    std::vector<engine::DependencyRecord> rows;
    db.QueryDependencies(sentence, rows);
    int phrases = 0;
    for (const auto& row : rows) phrases = std::max(phrases, row.bid);
    return phrases;
}

// The tree editor's buttons that join a phrase with the next, left to right: the small squares of neutral light
// grey in the band of the word boxes, whose fill is the only orange there.
std::vector<QPoint> JoinButtons(const QImage& image) {
    const QRgb word = qRgb(255, 228, 181);
    int top = -1;
    for (int y = 0; y < image.height() && top < 0; ++y)
        for (int x = 0; x < image.width() && top < 0; ++x)
            if (image.pixel(x, y) == word) top = y;
    std::vector<QPoint> buttons;
    if (top < 0) return buttons;
    const auto light = [&](int x, int y) {
        const QRgb pixel = image.pixel(x, y);
        return qRed(pixel) >= 240 && qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
    };
    for (int x = 0; x < image.width(); ++x) {
        for (int y = top; y < std::min(image.height(), top + 30); ++y) {
            if (!light(x, y)) continue;
            int right = x;
            while (right + 1 < image.width() && light(right + 1, y)) ++right;
            if (right - x >= 5 && right - x <= 20) buttons.emplace_back((x + right) / 2, y + 4);
            x = right + 1;
            break;
        }
    }
    return buttons;
}

// The first phrase of the sentence of 駅前 joined with the one it depends on, by the button between them; Exit
// offers to save the change, and the database holds one phrase less.
void WholeSystemTest::CorrectATreeInBorvo() {
    QRect rows;
    std::vector<std::unique_ptr<engine::KwicItem>> hits;
    ASSERT_TRUE(Search(QStringLiteral("駅前"), rows, hits));
    ASSERT_EQ(hits.size(), 1U);
    const int sentence = static_cast<int>(hits.front()->recordNumber);
    const int phrases = StoredPhrases(database_.Name(), sentence);
    ASSERT_GE(phrases, 3);
    const QPoint row = TavikWindow::RowCentre(rows, 1, 0);
    tavik_.Window().Click(row);
    // "&Borvo" comes before "Show &Bib Info".
    ASSERT_TRUE(Step(tavik_.ChooseFromListMenu(row, {QStringLiteral("b"), QStringLiteral("Return")}), "borvo-menu"));
    ASSERT_TRUE(Step(borvo_.Find(QStringLiteral("Borvo"), 60000), "borvo"));
    std::vector<QPoint> joins;
    ASSERT_TRUE(Shows(borvo_, QStringLiteral("borvo"), [&](const QImage& image) {
        return platform::IntSize(joins = JoinButtons(image)) == phrases - 1;
    }));
    Shot(borvo_, QStringLiteral("borvo-start"));
    borvo_.Click(joins.front());
    ASSERT_TRUE(Shows(borvo_, QStringLiteral("borvo"),
                      [&](const QImage& image) { return platform::IntSize(JoinButtons(image)) == phrases - 2; }));
    Shot(borvo_, QStringLiteral("borvo-joined"));

    ForeignWindow question;
    const QString title = QStringLiteral("Borvo");
    const QStringList editor = ForeignWindow::Visible(title);
    ASSERT_TRUE(borvo_.HasKeyboard(30000));
    borvo_.Keys({QStringLiteral("alt+m"), QStringLiteral("alt+f"), QStringLiteral("x")});  // File, Exit
    ASSERT_TRUE(question.FindAnother(title, editor, 30000)) << "Save changes before proceed?";
    ASSERT_TRUE(question.HasKeyboard(30000));
    Shot(question, QStringLiteral("borvo-save"));
    question.Keys({QStringLiteral("alt+y")});
    ASSERT_TRUE(borvo_.Ended(30000)) << "the editor closes once it has stored the tree";
    EXPECT_EQ(StoredPhrases(database_.Name(), sentence), phrases - 1);
}

// The boxes that the word structure viewer draws for the nodes of a compound: white, and taller than the tab that
// names the compound.
int NodeBoxes(const QImage& image) {
    QMap<int, int> rowsByLeft;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) continue;
            int right = x;
            while (right + 1 < image.width() && image.pixel(right + 1, y) == qRgb(255, 255, 255)) ++right;
            if (right - x >= 60) ++rowsByLeft[x];  // a row below a node's text
            x = right;
        }
    }
    int boxes = 0;
    for (const int rows : rowsByLeft) boxes += rows >= 25;
    return boxes;
}

// The cells of a list's row in the picture, left to right, between the lines that part its columns: the
// columns of the pixels that lack the rows' background all the row down.
std::vector<std::pair<int, int>> RowCells(const QImage& image, const QRect& row) {
    const QRgb background = qRgb(250, 240, 230);
    std::vector<std::pair<int, int>> cells;
    int left = -1;
    for (int x = row.left(); x <= row.right() + 1; ++x) {
        bool line = x > row.right();
        for (int y = row.top(); y <= row.bottom() && !line; ++y) line = image.pixel(x, y) == background;
        line = x > row.right() || !line;
        if (!line && left < 0) left = x;
        if (line && left >= 0) {
            cells.emplace_back(left, x - 1);
            left = -1;
        }
    }
    return cells;
}

// The compound 家庭料理 of the lexicon, asked for from the list's menu with the pointer on its first word: the
// engine answers with its structure, which starts the viewer, and the viewer draws the compound over its two words.
void WholeSystemTest::DrawACompoundInQuillo() {
    QRect rows;
    std::vector<std::unique_ptr<engine::KwicItem>> hits;
    ASSERT_TRUE(Search(QStringLiteral("家庭料理"), rows, hits));
    ASSERT_EQ(hits.size(), 1U);
    ASSERT_EQ(hits.front()->centre.Words().front().GetValue(engine::Morph), QStringLiteral("家庭"));
    // Index, Check, Position, Left, Center, Right; the pointer a few pixels into the Center cell.
    const std::vector<std::pair<int, int>> cells = RowCells(shown_, rows);
    ASSERT_EQ(cells.size(), 6U);
    const QPoint word(cells[4].first + 6, TavikWindow::RowCentre(rows, 1, 0).y());
    ASSERT_TRUE(Step(tavik_.ChooseFromListMenu(word, {QStringLiteral("m")}), "quillo-menu"));
    ASSERT_TRUE(Step(quillo_.Find(QStringLiteral("Quillo"), 60000), "quillo"))
        << "the engine's structure starts the viewer";
    EXPECT_TRUE(Shows(quillo_, QStringLiteral("quillo"), [](const QImage& image) { return NodeBoxes(image) == 3; }))
        << "the compound over its two words";
    Shot(quillo_, QStringLiteral("quillo"));
    // The menu bar, which starts hidden, brought back with Alt+M; then File, Exit, with the keyboard that a click on
    // the drawing gives it; Alt stays down until the menu shows, as a menu that opens for the first time takes a
    // moment to take the keyboard.
    quillo_.Click({quillo_.Grab().width() / 2, 150});
    quillo_.Focus();
    ASSERT_TRUE(quillo_.HasKeyboard(30000));
    quillo_.Keys({QStringLiteral("alt+m")});
    const qsizetype windows = quillo_.VisibleOfProcess().size();
    quillo_.Hold(QStringLiteral("alt"), QStringLiteral("f"));
    const bool menu = QTest::qWaitFor([&] { return quillo_.VisibleOfProcess().size() > windows; }, 30000);
    quillo_.Release(QStringLiteral("alt"));
    ASSERT_TRUE(menu);
    quillo_.Keys({QStringLiteral("x")});
    EXPECT_TRUE(quillo_.Ended(30000));
}

// The parser front end from the Tools menu, on a file typed into its first field: Run starts the parser, a
// stand-in here, on that file, and shows it in a run window.
void WholeSystemTest::RunTheParserInSedrin() {
    ASSERT_TRUE(Step(tavik_.TakeKeyboard() && tavik_.OpenMenu(TavikWindow::Tools), "tools"));
    // "&Sedrin" comes before "&Sort-key Settings...".
    ASSERT_TRUE(Step(tavik_.Press({QStringLiteral("s")}), "tools-sedrin"));
    tavik_.Keys({QStringLiteral("Return")});
    ASSERT_TRUE(Step(sedrin_.Find(QStringLiteral("Sedrin"), 60000), "sedrin"));
    const QString input = home_.filePath("raw.txt");
    ASSERT_TRUE(sedrin_.HasKeyboard(30000));
    ASSERT_TRUE(sedrin_.Type(input));  // the input file's field has the focus
    Shot(sedrin_, QStringLiteral("sedrin"));
    // Back from the first field round to the last row's buttons: Exit, then Run.
    sedrin_.Keys({QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"), QStringLiteral("space")});
    ForeignWindow run;
    ASSERT_TRUE(run.Find(QStringLiteral("CabochaView"), 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cabocha_.Arguments().isEmpty(); }, 30000));
    EXPECT_EQ(cabocha_.Arguments().last(), input);
    Shot(run, QStringLiteral("sedrin-run"));
    ASSERT_TRUE(run.HasKeyboard(30000));
    run.Keys({QStringLiteral("Escape")});
    EXPECT_TRUE(QTest::qWaitFor([] { return ForeignWindow::Visible(QStringLiteral("CabochaView")).isEmpty(); }, 30000));
    // The keyboard goes where the pointer is: to the front end again by a click on its first label.
    sedrin_.Click({20, 20});
    ASSERT_TRUE(sedrin_.HasKeyboard(30000));
    sedrin_.Keys({QStringLiteral("Escape")});
    EXPECT_TRUE(sedrin_.Ended(30000));
}

// Every sentence from the Corpus page, saved through Save As and its file dialog in the CaboCha format, the
// fourth type of the dialog's list: 日本 is two words in each of its three places, and the phrase of 駅前 reaches on
// to the next one's words.
void WholeSystemTest::ExportHoldsBothCorrections() {
    ASSERT_TRUE(Step(tavik_.TakeKeyboard() && tavik_.DeleteAll(), "delete-all"));
    // "Select &Corpus" comes after "&Collocation Table".
    ASSERT_TRUE(tavik_.OpenMenu(TavikWindow::Search));
    ASSERT_TRUE(tavik_.Press({QStringLiteral("c")}));
    ASSERT_TRUE(tavik_.Press({QStringLiteral("c")}));
    ASSERT_TRUE(tavik_.Press({QStringLiteral("Return")}));
    tavik_.Keys({QStringLiteral("F5")});
    ASSERT_TRUE(Step(tavik_.AnswerEnded(), "every-sentence"));
    ASSERT_EQ(platform::IntSize(tavik_.CopyAll()), platform::IntSize(sentences_));

    const QString path = home_.filePath("corrected.cabocha");
    ASSERT_TRUE(tavik_.OpenMenu(TavikWindow::File));
    tavik_.Keys({QStringLiteral("a")});  // Save &As...
    AnswerFileDialog(QStringLiteral("名前を付けて保存"), path,
                     {QStringLiteral("Tab"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                      QStringLiteral("Return")});
    ASSERT_FALSE(HasFatalFailure());
    // The file is written whole under its name, so once it is there it holds every sentence.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }, 60000));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    EXPECT_EQ(lines.count(QStringLiteral("EOS")), 140);
    int whole = 0;
    int split = 0;
    QStringList station;  // the words of the first phrase of the sentence of 駅前
    bool inStation = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString surface = lines[i].section(u'\t', 0, 0);
        if (!lines[i].contains(u'\t')) {
            inStation = false;
        } else if (surface == QStringLiteral("駅前")) {
            inStation = true;
        }
        if (inStation) station << surface;
        whole += surface == QStringLiteral("日本") && lines[i].contains(u'\t');
        split +=
            surface == QStringLiteral("日") && i + 1 < lines.size() && lines[i + 1].startsWith(QStringLiteral("本\t"));
    }
    EXPECT_EQ(whole, 0);
    EXPECT_EQ(split, 3);
    EXPECT_EQ(station.join(u' '), QStringLiteral("駅前 の バス 乗り場 に は 、"));

    // Neither correction changed a character: the words of each sentence still spell one of the sample's.
    QStringList exported;
    QString sentence;
    for (const QString& line : lines) {
        if (line == QStringLiteral("EOS")) {
            exported << sentence;
            sentence.clear();
        } else if (line.contains(u'\t')) {
            sentence += line.section(u'\t', 0, 0);
        }
    }
    QStringList loaded = sentences_;
    std::sort(exported.begin(), exported.end());
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(exported, loaded);
}

// Exit, without saving the list as a worksheet.
void WholeSystemTest::ExitTavik() {
    ASSERT_TRUE(tavik_.TakeKeyboard());
    const QStringList main = ForeignWindow::Visible(QStringLiteral("Tavik - \\[.*\\]"));
    ASSERT_TRUE(tavik_.OpenMenu(TavikWindow::File));
    tavik_.Keys({QStringLiteral("x")});  // E&xit
    ForeignWindow question;
    ASSERT_TRUE(question.FindAnother(QStringLiteral("Tavik"), main, 30000)) << "Save changes?";
    ASSERT_TRUE(question.HasKeyboard(30000));
    question.Keys({QStringLiteral("alt+n")});
    EXPECT_TRUE(tavik_.Ended(30000));
}

TEST_F(WholeSystemTest, PendraLoadsTavikSearchesLunetAndBorvoCorrectQuilloDrawsSedrinRunsAndTheExportHoldsAll) {
    LoadWithTheWizard();
    ASSERT_FALSE(HasFatalFailure());
    StartTavik();
    ASSERT_FALSE(HasFatalFailure());
    SearchAndCount();
    ASSERT_FALSE(HasFatalFailure());
    CorrectAWordInLunet();
    ASSERT_FALSE(HasFatalFailure());
    CorrectATreeInBorvo();
    ASSERT_FALSE(HasFatalFailure());
    DrawACompoundInQuillo();
    ASSERT_FALSE(HasFatalFailure());
    RunTheParserInSedrin();
    ASSERT_FALSE(HasFatalFailure());
    ExportHoldsBothCorrections();
    ASSERT_FALSE(HasFatalFailure());
    ExitTavik();
}

}  // namespace
}  // namespace system_test
