/*
 * Runs the Tavik application inside the test's own process: the settings are saved before the
 * application object is built, and its active child window is then driven with synthetic key
 * events and watched through a signal.
 */
#include "system/InProcessTavik.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "kwicoption/AppSettings.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/CZenkoApp.h"
#include "zenko/conditions/CKwicSearchDlg.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/worksheet/CZenkoView.h"

namespace system_test {

zenko::CChildFrame* StartTavik(std::unique_ptr<zenko::CZenkoApp>& app, const QString& definition,
                               const char* encoding) {
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    settings.Load();
    settings.Set(kwicoption::setting::EngineEncode, QString::fromLatin1(encoding));
    settings.Set(kwicoption::setting::EngineLastCorpus, QString());
    settings.Save();
    app = std::make_unique<zenko::CZenkoApp>();
    // On failure `app` still holds the application object, and only the null result tells the
    // caller.
    if (!app->InitInstance({definition})) return nullptr;
    app->MainFrame()->resize(1280, 800);
    QApplication::setActiveWindow(app->MainFrame());
    return app->MainFrame()->ActiveChild();
}

bool StringSearch(zenko::CChildFrame* child, const QString& text) {
    child->View()->DeleteAll();
    child->SearchBar()->ShowPage(zenko::SearchPage::String);
    auto* expression = child->SearchBar()->GetPage(zenko::SearchPage::String)->findChild<QLineEdit*>();
    if (!expression) return false;
    expression->clear();
    expression->setFocus();
    for (const QChar c : text) {
        // Sent as event text because QTest::keyClick takes a key code or a char, which cannot
        // carry 東.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(expression, &press);
    }
    // wait() counts only signals that arrive while it runs, so the answer has to end after
    // keyClick returns.
    QSignalSpy ended(child, &zenko::CChildFrame::answerEnded);
    QTest::keyClick(expression, Qt::Key_Return);
    return ended.wait(60000);
}

}  // namespace system_test
