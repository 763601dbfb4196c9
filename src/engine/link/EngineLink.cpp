#include "engine/link/EngineLink.h"

#include <QStringDecoder>

#include "engine/link/KwicBrowser.h"
#include "engine/link/Request.h"

namespace engine {
namespace {

std::string EncodingOf(const ConsoleSetup& setup) {
    return setup.kind == ConsoleSetup::Kind::RunWindow ? "MS932" : setup.encoding;
}

}  // namespace

EngineLink::EngineLink(ConsoleSetup setup, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), encoding_(EncodingOf(setup_)) {}

EngineLink::~EngineLink() {
    SetListener(nullptr);
    Stop();
}

void EngineLink::SetListener(KwicBrowser* listener) {
    const std::lock_guard lock(listenerMutex_);
    listener_ = listener;
}

QString EngineLink::CommandLine() const {
    if (setup_.kind == ConsoleSetup::Kind::RunWindow || !setup_.command.isEmpty()) return setup_.command;
    const QString interpreter = qEnvironmentVariable("ComSpec");
    return interpreter.isEmpty() ? QString() : QStringLiteral("\"%1\" /U").arg(interpreter);
}

bool EngineLink::EnsureRunning() {
    if (started_) return true;
    const std::lock_guard lock(childMutex_);
    if (started_) return true;
    return Launch();
}

bool EngineLink::Launch() {
    child_.reset();  // a child that ended by itself: its reader has finished
    QStringList arguments = setup_.arguments;
    QString program = setup_.program;
    if (program.isEmpty()) {
        arguments = platform::ChildProcess::SplitCommand(CommandLine());
        if (arguments.isEmpty()) return false;
        program = arguments.takeFirst();
    }
    const bool engine = setup_.kind == ConsoleSetup::Kind::Engine;
    splitter_.Clear();
    exitCode_.reset();
    auto child = std::make_unique<platform::ChildProcess>(
        platform::ChildProcess::Setup{program, arguments, engine ? setup_.workingFolder : QString(), this, false});
    startError_.clear();
    if (!child->Start(&startError_)) {
        if (!engine) emit shown(startError_ + QLatin1Char('\n'));
        return false;
    }
    child_ = std::move(child);
    started_ = true;
    return true;
}

void EngineLink::Stop() {
    std::unique_ptr<platform::ChildProcess> child;
    {
        const std::lock_guard lock(childMutex_);
        child = std::move(child_);
    }
    if (child) {
        child->Stop();
        exitCode_ = child->ExitCode();
    }
    Ended();
}

void EngineLink::Ended() {
    if (!started_.exchange(false) || setup_.kind != ConsoleSetup::Kind::Engine) return;
    const std::lock_guard lock(listenerMutex_);
    if (listener_) listener_->OnEngineStopped();
}

QString EngineLink::Send(KwicBrowser* listener, const Request& request) {
    if (!request.Sendable()) return request.Problem();
    if (!EnsureRunning()) return QStringLiteral("Cannot start Engine");
    SetListener(listener);
    WriteBytes(request.Bytes());
    return {};
}

void EngineLink::WriteText(const QString& text) {
    if (!text.isEmpty()) WriteBytes(encoding_.Encode(text));
}

void EngineLink::WriteBytes(std::string bytes) {
    const std::lock_guard lock(childMutex_);
    if (child_) child_->Write(std::move(bytes));
}

void EngineLink::SendCtrlC() {
    const std::lock_guard lock(childMutex_);
    if (child_) child_->Interrupt();
}

void EngineLink::OnOutput(std::string_view block) {
    const auto lines = splitter_.Split(block);
    if (lines.empty()) return;
    if (setup_.kind == ConsoleSetup::Kind::RunWindow || setup_.showLog) {
        QString text;
        for (const std::string_view line : lines) text += DecodeLine(line) + QLatin1Char('\n');
        Show(text);
    }
    if (setup_.kind != ConsoleSetup::Kind::Engine) return;
    const std::lock_guard lock(listenerMutex_);
    if (listener_) listener_->OnReceiveLines(lines);
}

// The started flag is cleared before the run window hears of the end, so that a window closed on that news does not
// take the child for a running one.
void EngineLink::OnFinished(int exitCode) {
    Ended();
    if (setup_.kind == ConsoleSetup::Kind::RunWindow) {
        // A last line without its line feed is still worth reading in a run window.
        if (!splitter_.Rest().empty()) Show(DecodeLine(splitter_.Rest()) + QLatin1Char('\n'));
        QMetaObject::invokeMethod(
            this,
            [this, exitCode] {
                exitCode_ = exitCode;
                emit finished(exitCode);
            },
            Qt::QueuedConnection);
    }
}

// A run window's programs write UTF-8 here, and MS932 elsewhere, so a line that is not valid UTF-8 is MS932.
QString EngineLink::DecodeLine(std::string_view line) const {
    if (setup_.kind == ConsoleSetup::Kind::RunWindow) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(QByteArrayView(line));
        if (!utf8.hasError()) return text;
    }
    return encoding_.Decode(line);
}

// Queued to the main thread; dropped when the link has gone first.
void EngineLink::Show(const QString& text) {
    QMetaObject::invokeMethod(
        this, [this, text] { emit shown(text); }, Qt::QueuedConnection);
}

}  // namespace engine
