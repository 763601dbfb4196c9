/*
 * Runs a child process behind a text console, either as the engine's link or as a run window for a
 * command. SendCommand starts the child when needed and writes a request to it; output comes back
 * through OnOutput, is cut into lines, and goes to the listener, the screen or both. One mutex
 * guards the child and another the listener, while text for the screen is queued to the main
 * thread. The position prompt_ divides what was printed from what the user is typing.
 */
#include "engine/link/CShellCtrl.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QStringDecoder>
#include <QTextBlock>
#include <QUrl>

#include "engine/link/KwicBrowser.h"
#include "engine/link/Request.h"
#include "platform/ui/Prompt.h"

namespace engine {
namespace {

constexpr int kInputLineLimit = 2048;

// A run window takes MS932 whatever its setup says, for typed text and as the fallback for output.
std::string EncodingOf(const ConsoleSetup& setup) {
    return setup.kind == ConsoleSetup::Kind::RunWindow ? "MS932" : setup.encoding;
}

}  // namespace

CShellCtrl::CShellCtrl(ConsoleSetup setup, QWidget* parent)
    : QPlainTextEdit(parent), setup_(std::move(setup)), encoding_(EncodingOf(setup_)) {
    QFont font(QStringLiteral("ＭＳ ゴシック"), 12);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::white);
    setPalette(colours);
    // The margin beside the text is the console's own colour, not the window's.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setViewportMargins(6, 0, 0, 0);
    // An undo would change the text without moving prompt_, which would then point to the wrong
    // place.
    setUndoRedoEnabled(false);
    setAcceptDrops(true);
    if (setup_.kind == ConsoleSetup::Kind::RunWindow) AppendText(QStringLiteral("> %1\n").arg(setup_.command));
}

CShellCtrl::~CShellCtrl() {
    // The listener is dropped first, so that stopping the child reports nothing to an object that
    // may be going away as well.
    SetListener(nullptr);
    Stop();
}

void CShellCtrl::SetListener(KwicBrowser* listener) {
    const std::lock_guard lock(listenerMutex_);
    listener_ = listener;
}

// Without a command, an engine console falls back to the system's interpreter, quoted because its
// path may hold blanks. A run window's empty command stays empty, and Launch then fails.
QString CShellCtrl::CommandLine() const {
    if (setup_.kind == ConsoleSetup::Kind::RunWindow || !setup_.command.isEmpty()) return setup_.command;
    const QString interpreter = qEnvironmentVariable("ComSpec");
    return interpreter.isEmpty() ? QString() : QStringLiteral("\"%1\" /U").arg(interpreter);
}

bool CShellCtrl::EnsureRunning() {
    if (started_) return true;
    const std::lock_guard lock(childMutex_);
    // Tested again under the lock, since another thread may have started the child while this one
    // waited.
    if (started_) return true;
    return Launch();
}

// Needs childMutex_ held by the caller. The child and the started flag are set only after a
// successful start, so a failed one can simply be tried again.
bool CShellCtrl::Launch() {
    child_.reset();  // a child that ended by itself: its reader has finished
    QStringList arguments = setup_.arguments;
    QString program = setup_.program;
    if (program.isEmpty()) {
        arguments = platform::ChildProcess::SplitCommand(CommandLine());
        if (arguments.isEmpty()) return false;
        program = arguments.takeFirst();
    }
    const bool engine = setup_.kind == ConsoleSetup::Kind::Engine;
    // Half a line left by the previous child must not run into the new child's first line.
    splitter_.Clear();
    exitCode_.reset();
    auto child = std::make_unique<platform::ChildProcess>(
        platform::ChildProcess::Setup{program, arguments, engine ? setup_.workingFolder : QString(), this, false});
    startError_.clear();
    if (!child->Start(&startError_)) {
        if (!engine) AppendText(startError_ + QLatin1Char('\n'));
        return false;
    }
    child_ = std::move(child);
    started_ = true;
    return true;
}

void CShellCtrl::Stop() {
    std::unique_ptr<platform::ChildProcess> child;
    {
        const std::lock_guard lock(childMutex_);
        // The child is taken out under the lock but stopped outside it, so that other users of the
        // mutex need not wait for it to end; they find no child and do nothing.
        child = std::move(child_);
    }
    if (child) {
        child->Stop();
        exitCode_ = child->ExitCode();
    }
    Ended();
}

void CShellCtrl::Ended() {
    // Both Stop and OnFinished come here, and the exchange lets only the first of them report the
    // end.
    if (!started_.exchange(false) || setup_.kind != ConsoleSetup::Kind::Engine) return;
    const std::lock_guard lock(listenerMutex_);
    if (listener_) listener_->OnEngineStopped();
}

bool CShellCtrl::SendCommand(KwicBrowser* listener, const Request& request) {
    if (!request.Sendable()) {
        platform::ui::Prompt::Warning(request.Problem(), this);
        return false;
    }
    if (!EnsureRunning()) {
        platform::ui::Prompt::Warning(QStringLiteral("Cannot start Engine"), this);
        return false;
    }
    // Set before the bytes are written, so that even the first line of the reply finds its
    // listener. True means that the request was passed on, not that it was answered.
    SetListener(listener);
    WriteBytes(request.Bytes());
    return true;
}

void CShellCtrl::WriteText(const QString& text) {
    if (!text.isEmpty()) WriteBytes(encoding_.Encode(text));
}

void CShellCtrl::WriteBytes(std::string bytes) {
    const std::lock_guard lock(childMutex_);
    if (child_) child_->Write(std::move(bytes));
}

void CShellCtrl::SendCtrlC() {
    const std::lock_guard lock(childMutex_);
    if (child_) child_->Interrupt();
}

void CShellCtrl::OnOutput(std::string_view block) {
    const auto lines = splitter_.Split(block);
    if (lines.empty()) return;
    if (setup_.kind == ConsoleSetup::Kind::RunWindow || setup_.showLog) {
        QString text;
        // The lines are views that do not own their bytes, so they are decoded here, before the
        // text is queued.
        for (const std::string_view line : lines) text += DecodeLine(line) + QLatin1Char('\n');
        Show(text);
    }
    if (setup_.kind != ConsoleSetup::Kind::Engine) return;
    const std::lock_guard lock(listenerMutex_);
    if (listener_) listener_->OnReceiveLines(lines);
}

// The started flag is cleared before the run window hears of the end, so that a window closed on that news does not
// take the child for a running one.
void CShellCtrl::OnFinished(int exitCode) {
    Ended();
    if (setup_.kind == ConsoleSetup::Kind::RunWindow) {
        // A last line without its line feed is still worth reading in a run window.
        if (!splitter_.Rest().empty()) Show(DecodeLine(splitter_.Rest()) + QLatin1Char('\n'));
        // Queued after the last text, so the window has shown all output by the time finished is
        // emitted.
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
QString CShellCtrl::DecodeLine(std::string_view line) const {
    if (setup_.kind == ConsoleSetup::Kind::RunWindow) {
        // Stateless makes a character cut off at the end of the line an error, instead of keeping
        // it for a next call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
        if (!utf8.hasError()) return text;
    }
    return encoding_.Decode(line);
}

// Queued to the main thread; dropped when the console has gone first.
void CShellCtrl::Show(const QString& text) {
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            AppendText(text);
            // The count includes the document's closing separator, so one less is the end: after
            // "ab" and a line feed it is 4, and prompt_ becomes 3.
            prompt_ = document()->characterCount() - 1;
        },
        Qt::QueuedConnection);
}

void CShellCtrl::AppendText(const QString& text) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    setTextCursor(cursor);
}

// Returns the text from the prompt to the caret. With a block starting at 10, the prompt at 13 and
// the caret at 16, ">> dir" gives "dir".
QString CShellCtrl::GetInputLine() const {
    const int caret = textCursor().selectionEnd();
    if (caret <= prompt_) return {};
    const QTextBlock block = document()->findBlock(prompt_);
    const QString line = block.text().left(kInputLineLimit);
    return line.mid(prompt_ - block.position(), caret - prompt_);
}

void CShellCtrl::keyPressEvent(QKeyEvent* event) {
    const int caret = textCursor().selectionEnd();
    const int key = event->key();
    if (key == Qt::Key_C && event->modifiers().testFlag(Qt::ControlModifier)) {
        SendCtrlC();
        return;
    }
    // Backspace removes the character before the caret, so it is already refused at the prompt
    // itself, where Delete would still only touch typed text.
    if ((key == Qt::Key_Delete && caret < prompt_) || (key == Qt::Key_Backspace && caret <= prompt_)) return;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    if (!enter && !printable) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // With the caret in the old output GetInputLine would return nothing, so it moves to the end
    // first.
    if (caret < prompt_) moveCursor(QTextCursor::End);
    if (printable) {
        AppendText(typed);
        return;
    }
    // Read before the line feed is added and the prompt moves past the line. An empty line writes
    // nothing itself, but its line feed is still sent.
    const QString line = GetInputLine();
    AppendText(QStringLiteral("\n"));
    prompt_ = document()->characterCount() - 1;
    WriteText(line);
    WriteText(QStringLiteral("\n"));
}

bool CShellCtrl::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasUrls() || QPlainTextEdit::canInsertFromMimeData(source);
}

// Dropped files are typed as their paths, each followed by a blank.
void CShellCtrl::insertFromMimeData(const QMimeData* source) {
    if (!source->hasUrls()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString paths;
    for (const QUrl& url : source->urls()) {
        // Addresses that are not local files are left out. The paths are only put into the text,
        // and nothing is sent until Enter.
        if (url.isLocalFile()) paths += url.toLocalFile() + QLatin1Char(' ');
    }
    AppendText(paths);
}

}  // namespace engine
