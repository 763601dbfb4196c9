/*
 * Brings the editor up from its command line and takes it down again, owning the one frame in
 * between. InitInstance prepares names, fonts and settings before it makes the frame, because the
 * frame's constructor already reads those settings. ExitInstance belongs after the event loop of a
 * run whose InitInstance returned true.
 */
#include "borvo/CBorvoApp.h"

#include <QCoreApplication>

#include "borvo/CBorvoCommandLineInfo.h"
#include "borvo/CBorvoMainFrame.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/CFontManager.h"
#include "platform/Profile.h"
#include "platform/ui/Prompt.h"
#include "widgets/CMyPaintManager.h"
#include "widgets/EngineEncodeNotice.h"

namespace borvo {

CBorvoApp::CBorvoApp() = default;
CBorvoApp::~CBorvoApp() = default;

bool CBorvoApp::InitInstance(const QStringList& arguments) {
    QCoreApplication::setOrganizationName(QString::fromUtf8(platform::kOrganisation));
    QCoreApplication::setApplicationName(QStringLiteral("Borvo"));
    widgets::CMyPaintManager::Install();
    // The trees draw with the main program's fonts: the built-in ones, replaced by those the user stored there.
    kwicoption::GetFontManager().CreateDefaultFonts();
    kwicoption::GetAppSettings().Load();
    widgets::ReportRejectedEngineEncode();

    CBorvoCommandLineInfo commandLine;
    commandLine.Parse(arguments);
    engine::Corpus corpus;
    if (commandLine.IsValid()) {
        if (!corpus.ReadDefinition(commandLine.definitionPath)) {
            platform::ui::Prompt::Warning(QStringLiteral("Cannot read corpus parameter file"));
            return false;
        }
    } else {
        platform::ui::Prompt::Warning(QStringLiteral("Usage: Borvo <corpus definition file> <sentence id>"));
    }
    // Missing arguments still open the window, with an empty corpus and talk switched off; only an
    // unreadable definition file ends the run above.
    frame_ = std::make_unique<CBorvoMainFrame>(std::move(corpus), commandLine.sentenceId, commandLine.IsValid());
    frame_->show();
    frame_->Start();
    return true;
}

void CBorvoApp::ExitInstance() {
    // The frame goes first, so that its destructor has run before the shared settings are saved.
    frame_.reset();
    kwicoption::GetAppSettings().SaveBorvoSettings();
}

}  // namespace borvo
