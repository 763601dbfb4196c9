#include "zenko/app/CZenkoApp.h"

#include <QApplication>
#include <QFileInfo>

#include "kwicoption/AppSettings.h"
#include "kwicoption/CFontManager.h"
#include "platform/Profile.h"
#include "widgets/CMyPaintManager.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"

namespace zenko {
namespace {

// The pop-up menus of earlier runs are made again from the part-of-speech lists, so their stored copies go.
void RemoveStoredMenus() {
    const auto profile = platform::OpenProfile();
    for (const QString& group : profile->childGroups()) {
        if (group.startsWith(QStringLiteral("Menu_"))) profile->remove(group);
    }
}

}  // namespace

CZenkoApp::CZenkoApp() = default;
CZenkoApp::~CZenkoApp() = default;

bool CZenkoApp::InitInstance(const QStringList& arguments) {
    QCoreApplication::setOrganizationName(QString::fromUtf8(platform::kOrganisation));
    QCoreApplication::setApplicationName(QString::fromUtf8(platform::kProgram));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    RemoveStoredMenus();
    widgets::CMyPaintManager::Install();
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    settings.Load();

    QString document;
    for (const QString& argument : arguments) {
        if (argument == QStringLiteral("/RegReset") || argument == QStringLiteral("-RegReset")) continue;
        if (!argument.startsWith(QLatin1Char('-'))) document = argument;
    }
    const bool definition = QFileInfo(document).suffix().compare(QStringLiteral("def"), Qt::CaseInsensitive) == 0;
    if (definition) settings.engineLastCorpus = QFileInfo(document).absoluteFilePath();

    mainFrame_ = std::make_unique<CMainFrame>();
    mainFrame_->show();
    if (!document.isEmpty() && !definition) {
        if (!mainFrame_->OpenWorksheet(document)) mainFrame_->NewWorksheet();
    } else {
        mainFrame_->NewWorksheet();
    }
    mainFrame_->raise();
    return true;
}

void CZenkoApp::ExitInstance() {
    mainFrame_.reset();
    kwicoption::GetAppSettings().Save();
}

}  // namespace zenko
