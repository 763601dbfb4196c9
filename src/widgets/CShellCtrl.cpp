#include "widgets/CShellCtrl.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QUrl>

#include "engine/link/Request.h"
#include "platform/ui/Prompt.h"

namespace widgets {
namespace {

constexpr int kInputLineLimit = 2048;

}  // namespace

CShellCtrl::CShellCtrl(engine::ConsoleSetup setup, QWidget* parent)
    : QPlainTextEdit(parent), link_(std::make_unique<engine::EngineLink>(std::move(setup))) {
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
    setUndoRedoEnabled(false);
    setAcceptDrops(true);
    const engine::ConsoleSetup& own = link_->Setup();
    if (own.kind == engine::ConsoleSetup::Kind::RunWindow) AppendText(QStringLiteral("> %1\n").arg(own.command));
    connect(link_.get(), &engine::EngineLink::shown, this, &CShellCtrl::Show);
}

CShellCtrl::~CShellCtrl() = default;

bool CShellCtrl::SendCommand(engine::KwicBrowser* listener, const engine::Request& request) {
    const QString problem = link_->Send(listener, request);
    if (problem.isEmpty()) return true;
    platform::ui::Prompt::Warning(problem, this);
    return false;
}

void CShellCtrl::Show(const QString& text) {
    AppendText(text);
    prompt_ = document()->characterCount() - 1;
}

void CShellCtrl::AppendText(const QString& text) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    setTextCursor(cursor);
}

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
        link_->SendCtrlC();
        return;
    }
    if ((key == Qt::Key_Delete && caret < prompt_) || (key == Qt::Key_Backspace && caret <= prompt_)) return;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    if (!enter && !printable) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (caret < prompt_) moveCursor(QTextCursor::End);
    if (printable) {
        AppendText(typed);
        return;
    }
    const QString line = GetInputLine();
    AppendText(QStringLiteral("\n"));
    prompt_ = document()->characterCount() - 1;
    link_->WriteText(line);
    link_->WriteText(QStringLiteral("\n"));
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
        if (url.isLocalFile()) paths += url.toLocalFile() + QLatin1Char(' ');
    }
    AppendText(paths);
}

}  // namespace widgets
