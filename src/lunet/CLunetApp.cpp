/*
 * Starts the editor in a fixed order: settings first, then the command line and the corpus
 * definition, and the frame last. A failed check shows one message and creates no frame. On exit
 * the frame goes before the editor's own settings are written.
 */
#include "lunet/CLunetApp.h"

#include <QCoreApplication>

#include "engine/model/Corpus.h"
#include "kwicoption/AppSettings.h"
#include "lunet/CLunetCommandLineInfo.h"
#include "lunet/CLunetMainFrame.h"
#include "platform/Profile.h"
#include "platform/ui/Prompt.h"
#include "widgets/CMyPaintManager.h"
#include "widgets/EngineEncodeNotice.h"

namespace lunet {
namespace {

// The first start-up check that fails, or nothing.
QString Check(const CLunetCommandLineInfo& commandLine, engine::Corpus& corpus) {
    if (!commandLine.IsValid())
        return QStringLiteral("Insufficient parameter.\nUsage:\n  Lunet corpusfile num beg1 end1 beg2 end2 ...");
    if (!corpus.ReadDefinition(commandLine.corpusFile)) return QStringLiteral("Cannot read corpus parameter file");
    // Positions alternate, so an odd number of them leaves one over: "10 20 30" gives begins 10
    // and 30 but the single end 20.
    if (commandLine.begins.size() != commandLine.ends.size())
        return QStringLiteral("Number of start positions differ from that of end positions");
    if (commandLine.begins.empty()) return QStringLiteral("At least one pair of start-end positions required");
    return {};
}

}  // namespace

// Both are defaulted here, where CLunetMainFrame is complete, because unique_ptr cannot delete a
// type that is merely declared.
CLunetApp::CLunetApp() = default;
CLunetApp::~CLunetApp() = default;

bool CLunetApp::InitInstance(const QStringList& arguments) {
    QCoreApplication::setOrganizationName(QString::fromUtf8(platform::kOrganisation));
    QCoreApplication::setApplicationName(QStringLiteral("Lunet"));
    kwicoption::GetAppSettings().Load();
    widgets::CMyPaintManager::Install();
    // Has to follow Load, which is what records a refused encoding.
    widgets::ReportRejectedEngineEncode();

    CLunetCommandLineInfo commandLine;
    commandLine.Parse(arguments);
    engine::Corpus corpus;
    if (const QString failure = Check(commandLine, corpus); !failure.isEmpty()) {
        platform::ui::Prompt::Message(QMessageBox::Warning, failure, QMessageBox::Ok);
        return false;
    }
    std::vector<CLunetMainFrame::Span> spans;
    // One index serves both lists because Check has refused lists of different length.
    for (std::size_t i = 0; i < commandLine.begins.size(); ++i)
        spans.emplace_back(commandLine.begins[i], commandLine.ends[i]);
    frame_ = std::make_unique<CLunetMainFrame>(std::move(corpus), std::move(spans));
    frame_->show();
    frame_->Start();
    return true;
}

void CLunetApp::ExitInstance() {
    // Destroyed before saving, so that settings changed while the frame closes are still written.
    frame_.reset();
    kwicoption::GetAppSettings().SaveLunetSettings();
}

}  // namespace lunet
