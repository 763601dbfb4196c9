// The seven programs as one: the wizard loads the sample into a new corpus database, Tavik searches and counts it,
// the tag editor and the tree editor correct it, the word structure viewer draws a compound, the parser front end
// runs, and an export through the engine holds both corrections. Every program but Tavik runs as a process of its
// own and is driven from outside, through the X server; each step is checked on what the programs wrote.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <signal.h>

#include "engine/link/DependencyDb.h"
#include "engine/model/KwicItem.h"
#include "kwicoption/AppSettings.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/QueuedAnswers.h"
#include "store/Connection.h"
#include "support/ChildProcesses.h"
#include "support/Recorder.h"
#include "support/TestDatabase.h"
#include "system/ForeignWindow.h"
#include "system/LunetScreen.h"
#include "system/LunetSplit.h"
#include "system/TavikCorpus.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/CZenkoApp.h"
#include "zenko/app/SaveAsChoice.h"
#include "zenko/conditions/CKwicSearchDlg.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/grid/CChildFrameGrid.h"
#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/grid/CZenkoViewGrid.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"
#include "zenko/worksheet/KwicHover.h"
#include "zenko/worksheet/KwicRowPainter.h"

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
    WholeSystemTest()
        : answers_([](const platform::ui::PromptRequest& request) {
              ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
          }) {
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
    }
    // An editor that a failed step left open goes with the test.
    ~WholeSystemTest() override {
        for (const ForeignWindow* window : {&lunet_, &borvo_, &quillo_, &sedrin_})
            if (window->Pid() > 0 && ::kill(window->Pid(), 0) == 0) ::kill(window->Pid(), SIGKILL);
    }

    void Shot(const ForeignWindow& window, const QString& name) const {
        if (const QString folder = qEnvironmentVariable("TAVIK_SCREENSHOTS"); !folder.isEmpty())
            window.Grab().save(QStringLiteral("%1/whole-%2.png").arg(folder, name));
    }

    void Shot(const QString& name) const {
        if (const QString folder = qEnvironmentVariable("TAVIK_SCREENSHOTS"); !folder.isEmpty())
            app_->MainFrame()->grab().save(QStringLiteral("%1/whole-%2.png").arg(folder, name));
    }

    // Waits until the window shows what the test expects; what it showed last is kept with the screenshots when
    // it never does.
    bool Shows(const ForeignWindow& window, const QString& name, const std::function<bool(const QImage&)>& expected) {
        if (QTest::qWaitFor([&] { return expected(window.Grab()); }, 30000)) return true;
        Shot(window, name + QStringLiteral("-unexpected"));
        return false;
    }

    // A string search in a fresh list, until its answer has ended.
    bool Search(const QString& text) {
        child_->View()->DeleteAll();
        child_->SearchBar()->ShowPage(zenko::CKwicSearchBar::StringPage);
        auto* expression = child_->SearchBar()->GetPage(zenko::CKwicSearchBar::StringPage)->findChild<QLineEdit*>();
        if (!expression) return false;
        expression->clear();
        expression->setFocus();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(expression, &press);
        }
        QSignalSpy ended(child_, &zenko::CChildFrame::answerEnded);
        QTest::keyClick(expression, Qt::Key_Return);
        return ended.wait(60000) && QTest::qWaitFor([&] { return child_->EnginePane()->SearchEnabled(); }, 60000);
    }

    void LoadWithTheWizard();
    void StartTavik();
    void SearchAndCount();
    void CorrectAWordInLunet();
    void CorrectATreeInBorvo();
    void DrawACompoundInQuillo();
    void RunTheParserInSedrin();
    void ExportHoldsBothCorrections();

    QTemporaryDir home_;
    platform::ui::QueuedAnswers answers_;
    OwnDatabase database_;
    QString definition_ = home_.filePath("sample.def");
    QStringList sentences_ = SampleSentences();
    std::unique_ptr<zenko::CZenkoApp> app_;
    zenko::CChildFrame* child_ = nullptr;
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

// Page by page with the keyboard, as a user would fill it in: a new definition, the sample with its compounds,
// this test's database, every attribute; then the file's name, and the converter in the run window.
void WholeSystemTest::LoadWithTheWizard() {
    QProcess pendra;
    pendra.start(platform::FindProgram(QStringLiteral("Pendra")), {});
    ForeignWindow wizard;
    ASSERT_TRUE(wizard.Find(QStringLiteral("Pendra for Tavik"), 30000));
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

    wizard.Type(QStringLiteral(SAMPLE_FOLDER "/corpus"));
    wizard.Keys({tab});
    wizard.Type(QStringLiteral("Ca"));  // CaboCha
    wizard.Keys({tab});
    wizard.Type(QStringLiteral("J"));  // Japanese
    wizard.Keys({tab});
    wizard.Type(QStringLiteral("Co"));  // Comp
    wizard.Keys({tab});
    wizard.Type(QStringLiteral(SAMPLE_FOLDER "/compounds.txt"));
    next(QStringLiteral("pendra-2"), {QStringLiteral("alt+n")});

    // The name's mnemonic is Next's too, so this page's Next is reached with the tab key.
    const store::Account account = test::DatabaseAccount();
    wizard.Type(QString::fromStdString(database_.Name()));
    wizard.Keys({tab});
    wizard.Type(QStringLiteral("localhost"));
    wizard.Keys({tab});
    wizard.Type(QString::fromStdString(account.user));
    wizard.Keys({tab});
    wizard.Type(QString::fromStdString(account.password));
    next(QStringLiteral("pendra-3"), {tab, tab, tab, tab, QStringLiteral("space")});
    Shot(wizard, QStringLiteral("pendra-4"));
    wizard.Keys({QStringLiteral("alt+f")});
    ForeignWindow save;
    ASSERT_TRUE(save.Find(QStringLiteral("Save settings to DEF file"), 30000));
    ASSERT_TRUE(save.HasKeyboard(30000));
    Shot(save, QStringLiteral("pendra-save"));
    save.Type(definition_);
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

// Tavik as a user's first start on the new definition opens it, with the engine encoding UTF-8.
void WholeSystemTest::StartTavik() {
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    settings.Load();
    settings.SetEngineEncode(QStringLiteral("UTF-8"));
    settings.Save();
    app_ = std::make_unique<zenko::CZenkoApp>();
    ASSERT_TRUE(app_->InitInstance({definition_}));
    app_->MainFrame()->resize(1280, 800);
    QApplication::setActiveWindow(app_->MainFrame());
    child_ = app_->MainFrame()->ActiveChild();
    ASSERT_TRUE(child_);
}

// A string's hits are every place the sample holds it; the word count of the tag page counts every word.
void WholeSystemTest::SearchAndCount() {
    ASSERT_TRUE(Search(QStringLiteral("料理")));
    const int hits = Matches(sentences_, QStringLiteral("料理"));
    ASSERT_GT(hits, 1);
    ASSERT_EQ(child_->Document()->ItemCount(), hits);
    for (int row = 0; row < hits; ++row) {
        const engine::KwicItem& item = *child_->Document()->GetItem(row);
        EXPECT_TRUE(item.centre.ToText(item.centre.Size(), false, false).contains(QStringLiteral("料理")));
    }
    Shot(QStringLiteral("tavik-hits"));

    child_->SearchBar()->ShowPage(zenko::CKwicSearchBar::TagPage);
    const qsizetype grids = app_->MainFrame()->Grids().size();
    auto* count = child_->EnginePane()->findChild<QPushButton*>(QStringLiteral("1016"));
    ASSERT_TRUE(count && count->isEnabled());
    QTest::mouseClick(count, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return app_->MainFrame()->Grids().size() > grids && child_->EnginePane()->SearchEnabled(); }, 60000));
    const zenko::GridCells& cells = app_->MainFrame()->Grids().back()->View()->Document()->Cells();
    long long words = 0;
    for (int row = 2; row < cells.RowCount(); ++row)
        words += cells.Text(row, zenko::CZenkoDocGrid::kFirstCount).toLongLong();
    EXPECT_EQ(cells.Text(1, zenko::CZenkoDocGrid::kFirstCount).toLongLong(), 2135);
    EXPECT_EQ(words, 2135);
    Shot(QStringLiteral("tavik-count"));
    app_->MainFrame()->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child_->parentWidget()));
}

// The three hits where 日本 is a word of its own, split in the tag editor into 日 and 本, each with the engine's
// first analysis; the next search finds the two words in all three places.
void WholeSystemTest::CorrectAWordInLunet() {
    ASSERT_TRUE(Search(QStringLiteral("日本")));
    QItemSelection words;
    std::vector<int> rows;
    for (int row = 0; row < child_->Document()->ItemCount(); ++row) {
        const engine::KwicItem& item = *child_->Document()->GetItem(row);
        if (item.centre.Size() == 1 && item.centre.Words().front().GetValue(engine::Morph) == QStringLiteral("日本")) {
            rows.push_back(row);
            const QModelIndex index = child_->View()->model()->index(row, 0);
            words.select(index, index);
        }
    }
    ASSERT_EQ(rows.size(), 3U);
    child_->View()->selectionModel()->select(words, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    child_->View()->Action(32840)->trigger();
    ASSERT_TRUE(lunet_.Find(QStringLiteral("Lunet"), 60000));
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

    ASSERT_TRUE(Search(QStringLiteral("日本")));
    int split = 0;
    for (int row = 0; row < child_->Document()->ItemCount(); ++row) {
        const engine::KwicItem& item = *child_->Document()->GetItem(row);
        split += item.centre.Size() == 2 && item.centre.Words()[0].GetValue(engine::Morph) == QStringLiteral("日") &&
                 item.centre.Words()[1].GetValue(engine::Morph) == QStringLiteral("本");
    }
    EXPECT_EQ(split, 3);
}

// The number of phrases of a sentence as the database holds them.
int StoredPhrases(const engine::Corpus& corpus, int sentence) {
    engine::DependencyDb db({corpus.server.toStdString(), corpus.user.toStdString(), corpus.password.toStdString()},
                            corpus.corpusName.toStdString());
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
    ASSERT_TRUE(Search(QStringLiteral("駅前")));
    ASSERT_EQ(child_->Document()->ItemCount(), 1);
    const engine::KwicItem& hit = *child_->Document()->GetItem(0);
    const engine::Corpus corpus = *child_->SearchBar()->FindCorpus(hit.GetTargetName());
    const int sentence = static_cast<int>(hit.recordNumber);
    const int phrases = StoredPhrases(corpus, sentence);
    ASSERT_GE(phrases, 3);
    child_->View()->selectRow(0);
    child_->View()->Action(32903)->trigger();
    ASSERT_TRUE(borvo_.Find(QStringLiteral("Borvo"), 60000));
    std::vector<QPoint> joins;
    ASSERT_TRUE(Shows(borvo_, QStringLiteral("borvo"), [&](const QImage& image) {
        return static_cast<int>((joins = JoinButtons(image)).size()) == phrases - 1;
    }));
    Shot(borvo_, QStringLiteral("borvo-start"));
    borvo_.Click(joins.front());
    ASSERT_TRUE(Shows(borvo_, QStringLiteral("borvo"),
                      [&](const QImage& image) { return static_cast<int>(JoinButtons(image).size()) == phrases - 2; }));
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
    EXPECT_EQ(StoredPhrases(corpus, sentence), phrases - 1);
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

// The compound 家庭料理 of the lexicon, asked for from the list's menu on its first word: the engine answers with
// its structure, which starts the viewer, and the viewer draws the compound over its two words.
void WholeSystemTest::DrawACompoundInQuillo() {
    ASSERT_TRUE(Search(QStringLiteral("家庭料理")));
    ASSERT_EQ(child_->Document()->ItemCount(), 1);
    zenko::CZenkoView* view = child_->View();
    const QRect cell = view->visualRect(view->model()->index(0, zenko::CentreColumn));
    const QPoint word(cell.left() + 6, cell.center().y());
    QMouseEvent move(QEvent::MouseMove, word, view->viewport()->mapToGlobal(word), Qt::NoButton, {}, {});
    QApplication::sendEvent(view->viewport(), &move);
    ASSERT_TRUE(view->Hover()->HoveredWord());
    ASSERT_EQ(view->Hover()->HoveredWord()->GetValue(engine::Morph), QStringLiteral("家庭"));
    QString offered;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* action : menu->actions())
            if (action->objectName() == QStringLiteral("32932") && action->isEnabled()) offered = action->text();
        menu->close();
        if (!offered.isEmpty()) view->Action(32932)->trigger();
    });
    QSignalSpy ended(child_, &zenko::CChildFrame::answerEnded);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, word, view->viewport()->mapToGlobal(word));
    QApplication::sendEvent(view->viewport(), &menu);
    EXPECT_EQ(offered, QStringLiteral("Show &Morphological Structure - 家庭"));
    // The viewer starts as the answer comes in, which this process takes while it waits for the answer's end.
    ASSERT_TRUE(ended.wait(60000));
    ASSERT_TRUE(quillo_.Find(QStringLiteral("Quillo"), 60000)) << "the engine's structure starts the viewer";
    EXPECT_TRUE(Shows(quillo_, QStringLiteral("quillo"), [](const QImage& image) { return NodeBoxes(image) == 3; }))
        << "the compound over its two words";
    Shot(quillo_, QStringLiteral("quillo"));
}

// The parser front end from the Tools menu, on a file typed into its first field: Run starts the parser, a
// stand-in here, on that file, and shows it in a run window.
void WholeSystemTest::RunTheParserInSedrin() {
    const test::Recorder cabocha(QStringLiteral("cabocha"));
    app_->MainFrame()->Action(QStringLiteral("32907"))->trigger();
    ASSERT_TRUE(sedrin_.Find(QStringLiteral("Sedrin"), 60000));
    const QString input = home_.filePath("raw.txt");
    ASSERT_TRUE(sedrin_.HasKeyboard(30000));
    sedrin_.Type(input);  // the input file's field has the focus
    Shot(sedrin_, QStringLiteral("sedrin"));
    // Back from the first field round to the last row's buttons: Exit, then Run.
    sedrin_.Keys({QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"), QStringLiteral("space")});
    ForeignWindow run;
    ASSERT_TRUE(run.Find(QStringLiteral("CabochaView"), 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cabocha.Arguments().isEmpty(); }, 30000));
    EXPECT_EQ(cabocha.Arguments().last(), input);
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

// Every sentence, exported by the engine in the CaboCha format as Save As asks for it: 日本 is two words in each
// of its three places, and the phrase of 駅前 reaches on to the next one's words.
void WholeSystemTest::ExportHoldsBothCorrections() {
    // The editors had the keyboard; the user comes back to the worksheet's window.
    QApplication::setActiveWindow(app_->MainFrame());
    app_->MainFrame()->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child_->parentWidget()));
    ASSERT_EQ(app_->MainFrame()->ActiveChild(), child_);
    child_->View()->DeleteAll();
    child_->SearchBar()->ShowPage(zenko::CKwicSearchBar::CorpusPage);
    QSignalSpy ended(child_, &zenko::CChildFrame::answerEnded);
    QTest::keyClick(child_->View(), Qt::Key_F5);
    ASSERT_TRUE(ended.wait(60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return child_->EnginePane()->SearchEnabled(); }, 60000));
    ASSERT_EQ(child_->Document()->ItemCount(), 140);

    const QString path = home_.filePath("corrected.cabocha");
    const int cabocha = 4;
    answers_.AnswerSave(path, zenko::SaveAsChoice::Filters().split(QStringLiteral(";;"))[cabocha - 1]);
    app_->MainFrame()->Action(QStringLiteral("57604"))->trigger();
    ASSERT_TRUE(ended.wait(60000));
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
    answers_.AnswerMessage(QMessageBox::No);  // the hits are not saved
}

}  // namespace
}  // namespace system_test
