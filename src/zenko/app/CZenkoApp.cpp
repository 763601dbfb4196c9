#include "zenko/app/CZenkoApp.h"

#include <QApplication>
#include <QFileInfo>

#include "kwicoption/AppSettings.h"
#include "kwicoption/CFontManager.h"
#include "platform/Profile.h"
#include "widgets/CMyPaintManager.h"
#include "widgets/EngineEncodeNotice.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/GridAutomation.h"

namespace zenko {
namespace {

// The pop-up menus of earlier runs are made again from the part-of-speech lists, so their stored copies go.
void RemoveStoredMenus() {
    const auto profile = platform::OpenProfile();
    for (const QString& group : profile->childGroups()) {
        if (group.startsWith(QStringLiteral("Menu_"))) profile->remove(group);
    }
}

// "/Embedding", "-Automation" and the like, in any case, as the platform's own switches are written.
bool IsAutomationSwitch(const QString& argument) {
    if (!argument.startsWith(QLatin1Char('/')) && !argument.startsWith(QLatin1Char('-'))) return false;
    const QString name = argument.mid(1);
    return name.compare(QStringLiteral("Embedding"), Qt::CaseInsensitive) == 0 ||
           name.compare(QStringLiteral("Automation"), Qt::CaseInsensitive) == 0;
}

}  // namespace

CZenkoApp::CZenkoApp() = default;
CZenkoApp::~CZenkoApp() = default;

bool CZenkoApp::InitInstance(const QStringList& arguments) {
    QCoreApplication::setOrganizationName(QString::fromUtf8(platform::kOrganisation));
    QCoreApplication::setApplicationName(QString::fromUtf8(platform::kProgram));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVIK_FILE_VERSION));
    RemoveStoredMenus();
    widgets::CMyPaintManager::Install();
    // The built-in fonts come first, so that the settings can replace them with the user's.
    kwicoption::GetFontManager().CreateDefaultFonts();
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    settings.Load();

    QString document;
    bool automated = false;
    for (const QString& argument : arguments) {
        if (argument == QStringLiteral("/RegReset") || argument == QStringLiteral("-RegReset")) continue;
        if (IsAutomationSwitch(argument)) {
            automated = true;
        } else if (!argument.startsWith(QLatin1Char('-'))) {
            document = argument;
        }
    }
    const bool definition = QFileInfo(document).suffix().compare(QStringLiteral("def"), Qt::CaseInsensitive) == 0;
    if (definition) settings.Set(kwicoption::setting::EngineLastCorpus, QFileInfo(document).absoluteFilePath());

    mainFrame_ = std::make_unique<CMainFrame>();
    automation_ = std::make_unique<GridAutomation>(*mainFrame_);
    if (!automation_->Register()) automation_.reset();
    if (automated) {
        // With nothing to serve, a hidden program would only wait for ever.
        if (!automation_) return false;
        QObject::connect(automation_.get(), &GridAutomation::allReleased, qApp, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        return true;
    }
    mainFrame_->show();
    widgets::ReportRejectedEngineEncode(mainFrame_.get());
    if (!document.isEmpty() && !definition) {
        if (!mainFrame_->OpenWorksheet(document)) mainFrame_->NewWorksheet();
    } else {
        mainFrame_->NewWorksheet();
    }
    mainFrame_->raise();
    return true;
}

void CZenkoApp::ExitInstance() {
    automation_.reset();
    mainFrame_.reset();
    kwicoption::GetAppSettings().Save();
}

}  // namespace zenko
