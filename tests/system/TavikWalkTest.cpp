// The main road through the real windows, the real engine and the real database: the sample corpus is loaded by
// the converter, and Tavik starts on its definition file as a user's first start does.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <signal.h>

#include <functional>

#include "kwicoption/AppSettings.h"
#include "platform/ui/QueuedAnswers.h"
#include "system/TavikCorpus.h"
#include "widgets/CKwicContext.h"
#include "widgets/CKwicContextBar.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/CZenkoApp.h"
#include "zenko/conditions/CKwicSearchDlg.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"

namespace system_test {
namespace {

using Kind = platform::ui::PromptRequest::Kind;

// The sample's sentences, each as its surfaces run together, read from the files themselves.
QStringList SampleSentences() {
    QStringList sentences;
    QDirIterator files(QStringLiteral(SAMPLE_FOLDER "/corpus"), {QStringLiteral("*.cabocha")});
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QString sentence;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line == QStringLiteral("EOS")) {
                sentences << sentence;
                sentence.clear();
            } else if (line.contains(QLatin1Char('\t'))) {
                sentence += line.section(QLatin1Char('\t'), 0, 0);
            }
        }
    }
    return sentences;
}

int Matches(const QStringList& sentences, const QString& text) {
    int matches = 0;
    for (const QString& sentence : sentences) matches += static_cast<int>(sentence.count(text));
    return matches;
}

void Type(QWidget* widget, const QString& text) {
    widget->setFocus();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

class TavikWalkTest : public testing::Test {
protected:
    TavikWalkTest()
        : answers_([](const platform::ui::PromptRequest& request) {
              ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
          }) {
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
    }

    // Starts Tavik as a first start with the definition does, with the engine encoding UTF-8.
    zenko::CChildFrame* Start(const QString& definition) {
        kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
        settings.Load();
        settings.SetEngineEncode(QStringLiteral("UTF-8"));
        settings.Save();
        app_ = std::make_unique<zenko::CZenkoApp>();
        EXPECT_TRUE(app_->InitInstance({definition}));
        app_->MainFrame()->resize(1280, 800);
        // Shortcuts reach only the active window.
        QApplication::setActiveWindow(app_->MainFrame());
        return app_->MainFrame()->ActiveChild();
    }

    // Presses the key in the list and waits for the answer's end.
    static bool Answered(zenko::CChildFrame* child, const std::function<void()>& press) {
        QSignalSpy ended(child, &zenko::CChildFrame::answerEnded);
        press();
        return ended.wait(60000);
    }

    QTemporaryDir home_;
    platform::ui::QueuedAnswers answers_;
    std::unique_ptr<zenko::CZenkoApp> app_;
};

TEST_F(TavikWalkTest, EverySentenceThenAStringThenTheContextThenTheWorksheetSavedAndOpenedAgain) {
    const TavikCorpus sample(QStringLiteral("walk"), QStringLiteral(SAMPLE_FOLDER "/corpus"),
                             home_.filePath("sample.def"));
    const QStringList sentences = SampleSentences();
    zenko::CChildFrame* child = Start(sample.Definition());
    ASSERT_TRUE(child);

    // F5 on the corpus page: every sentence, centred on its start.
    ASSERT_TRUE(Answered(child, [&] { QTest::keyClick(child->View(), Qt::Key_F5); }));
    EXPECT_EQ(child->Document()->ItemCount(), sentences.size());
    EXPECT_EQ(child->EnginePane()->CellText(0, 3), QString::number(sentences.size()));
    EXPECT_TRUE(child->EnginePane()->SearchEnabled());

    // A string and Enter on the string page: each hit's centre holds the string.
    child->SearchBar()->ShowPage(zenko::CKwicSearchBar::StringPage);
    auto* expression = child->SearchBar()->GetPage(zenko::CKwicSearchBar::StringPage)->findChild<QLineEdit*>();
    ASSERT_TRUE(expression);
    Type(expression, QStringLiteral("料理"));
    child->View()->DeleteAll();
    ASSERT_TRUE(Answered(child, [&] { QTest::keyClick(expression, Qt::Key_Return); }));
    const int hits = Matches(sentences, QStringLiteral("料理"));
    ASSERT_GT(hits, 1);
    ASSERT_EQ(child->Document()->ItemCount(), hits);
    for (int row = 0; row < hits; ++row) {
        const engine::KwicItem* item = child->Document()->GetItem(row);
        EXPECT_TRUE(item->centre.ToText(item->centre.Size(), false, false).contains(QStringLiteral("料理")));
        EXPECT_EQ(item->GetTargetName(), sample.Name());
    }
    EXPECT_TRUE(child->PaneText(4).startsWith(QStringLiteral("Number of Hits: %1 (").arg(hits)));

    // Activating a hit (Enter on the current row) asks the engine for its context.
    QSignalSpy activated(child->View(), &zenko::CZenkoView::itemActivated);
    child->View()->setCurrentIndex(child->View()->model()->index(0, 2));
    EXPECT_TRUE(Answered(child, [&] { QTest::keyClick(child->View(), Qt::Key_Return); }));
    EXPECT_EQ(activated.size(), 1);
    const QString context = app_->MainFrame()->ContextBar()->Text()->toPlainText();
    EXPECT_TRUE(context.contains(QStringLiteral("料理"))) << context.toStdString();

    if (const QByteArray shots = qgetenv("TAVIK_SCREENSHOTS"); !shots.isEmpty()) {
        app_->MainFrame()->grab().save(QString::fromUtf8(shots) + QStringLiteral("/walk.png"));
    }

    // Saved and opened again, the worksheet holds the same hits.
    const QString worksheet = home_.filePath("hits.kwc");
    answers_.AnswerDialog(Kind::SaveFile, {worksheet});
    app_->MainFrame()->Action("57603")->trigger();
    ASSERT_TRUE(QFile::exists(worksheet));
    zenko::CChildFrame* again = app_->MainFrame()->OpenWorksheet(worksheet);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->Document()->ItemCount(), hits);
    EXPECT_EQ(again->Document()->GetItem(hits - 1)->position, child->Document()->GetItem(hits - 1)->position);
    EXPECT_EQ(answers_.Unused(), 0U);
}

// Abort, the engine's death and closing the window, each in the middle of a long answer.
TEST_F(TavikWalkTest, AnAnswerCutShortLeavesAWorkingProgramAndNoEngine) {
    WriteLargeCorpus(home_.filePath("large"), 60000);
    const TavikCorpus large(QStringLiteral("large"), home_.filePath("large"), home_.filePath("large.def"));
    zenko::CChildFrame* child = Start(large.Definition());
    ASSERT_TRUE(child);
    const auto firstRows = [&] {
        QSignalSpy applied(child, &zenko::CChildFrame::repliesApplied);
        QTest::keyClick(child->View(), Qt::Key_F5);
        while (child->Document()->ItemCount() == 0 && applied.wait(30000)) {
        }
        return child->Document()->ItemCount() > 0 && child->Document()->ItemCount() < 60000;
    };

    ASSERT_TRUE(firstRows());
    QTest::mouseClick(child->EnginePane()->AbortButton(), Qt::LeftButton);
    EXPECT_TRUE(child->EnginePane()->SearchEnabled());
    EXPECT_TRUE(RunningEngines().empty());

    // The next search starts a new engine and gets the whole answer.
    child->View()->DeleteAll();
    ASSERT_TRUE(Answered(child, [&] { QTest::keyClick(child->View(), Qt::Key_F5); }));
    EXPECT_EQ(child->Document()->ItemCount(), 60000);
    ASSERT_EQ(RunningEngines().size(), 1U);

    // The engine dies: the user is told, and the buttons come back.
    child->View()->DeleteAll();
    ASSERT_TRUE(firstRows());
    answers_.AnswerMessage(QMessageBox::Ok);
    const std::size_t asked = answers_.Asked().size();
    ASSERT_EQ(RunningEngines().size(), 1U);
    ::kill(RunningEngines().front(), SIGKILL);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers_.Asked().size() > asked; }, 30000));
    EXPECT_EQ(answers_.Asked().back().text, "The engine has stopped before it answered.");
    EXPECT_TRUE(child->EnginePane()->SearchEnabled());

    // Closing the window mid-answer stops its engine.
    child->View()->DeleteAll();
    ASSERT_TRUE(firstRows());
    answers_.AnswerMessage(QMessageBox::No);  // the changes are not saved
    app_->MainFrame()->MdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(app_->MainFrame()->Children().isEmpty());
    EXPECT_TRUE(RunningEngines().empty());
    EXPECT_EQ(answers_.Unused(), 0U);
}

}  // namespace
}  // namespace system_test
