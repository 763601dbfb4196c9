/*
 * Joins the reader's thread to the window's. Each line is parsed on the reader's thread, and only
 * the finished tree crosses over, as a queued call that the window's event loop runs.
 */
#include "quillo/CQuilloApp.h"

#include <QCoreApplication>
#include <QStatusBar>

#include "engine/link/EngineEncoding.h"
#include "kwicoption/AppSettings.h"
#include "quillo/CMainFrame.h"
#include "quillo/InputReader.h"
#include "quillo/WordStructureParser.h"
#include "widgets/EngineEncodeNotice.h"

namespace quillo {
CQuilloApp::CQuilloApp() = default;

CQuilloApp::~CQuilloApp() {
    ExitInstance();
}

void CQuilloApp::InitInstance(int descriptor) {
    // Loaded before the parser below asks for the engine encoding.
    kwicoption::GetAppSettings().Load();
    widgets::ReportRejectedEngineEncode();
    frame_ = std::make_unique<CMainFrame>();
    CMainFrame* frame = frame_.get();
    const WordStructureParser parser(engine::EngineEncoding());
    // Runs on the reader's thread; a tree that arrives after the window has gone is dropped with its call.
    auto line = [frame, parser](const std::string& bytes) {
        std::optional<WordNode> tree = parser.ParseLine(bytes);
        if (!tree) return;
        // The shared pointer lets the queued call be copied without copying the tree.
        auto node = std::make_shared<WordNode>(std::move(*tree));
        QMetaObject::invokeMethod(
            frame, [frame, node] { frame->AddTree(std::move(*node)); }, Qt::QueuedConnection);
    };
    reader_ = std::make_unique<InputReader>(descriptor, std::move(line), [frame] {
        QMetaObject::invokeMethod(
            frame, [frame] { frame->statusBar()->showMessage(QStringLiteral("End of input")); }, Qt::QueuedConnection);
    });
    frame_->show();
    reader_->Start();
}

void CQuilloApp::ExitInstance() {
    // Stop joins the thread, so no callback can use the window once it is destroyed below. A
    // second call finds both pointers null and does nothing.
    if (reader_) reader_->Stop();
    reader_.reset();
    frame_.reset();
}

}  // namespace quillo
