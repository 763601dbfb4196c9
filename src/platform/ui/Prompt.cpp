/*
 * Turns each prompt into a PromptRequest, and the answer into the plain value that its caller
 * wants. The public prompt methods all end in Ask, which gives the request to the installed
 * answerer if there is one, and otherwise has Show run the real dialog. Show blocks until the
 * dialog ends. The answerer is shared between threads, so it is read and replaced only under a
 * mutex.
 */
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QThread>

#include <mutex>

#include "platform/ui/CFileFolderDialog.h"
#include "platform/ui/Widths.h"

namespace platform::ui {
namespace {

std::mutex answererMutex;
// Built on first use, so an answerer can be installed even while other static objects are being
// set up. Callers hold answererMutex.
Prompt::Answerer& CurrentAnswerer() {
    static Prompt::Answerer answerer;
    return answerer;
}

}  // namespace

Prompt::Answerer Prompt::SetAnswerer(Answerer answerer) {
    const std::lock_guard lock(answererMutex);
    // After the swap the parameter holds the previous answerer, which the caller can keep and put
    // back later.
    std::swap(CurrentAnswerer(), answerer);
    return answerer;
}

PromptAnswer Prompt::Ask(const PromptRequest& request, QWidget* parent) {
    // Copied under the lock but called without it, so an answerer may itself ask a prompt or call
    // SetAnswerer without a deadlock. It runs on the asking thread, not the main one.
    Answerer answerer;
    {
        const std::lock_guard lock(answererMutex);
        answerer = CurrentAnswerer();
    }
    if (answerer) return answerer(request);
    QCoreApplication* application = QCoreApplication::instance();
    // A blocking queued call from the main thread to itself would never return, so Show is called
    // directly there.
    if (!application || QThread::currentThread() == application->thread()) return Show(request, parent);
    // The parent may go while this thread waits; the box then has none.
    PromptAnswer answer;
    const QPointer<QWidget> guarded(parent);
    // This returns only after the main thread's event loop has run the lambda, so its references
    // to the locals here stay valid. The main thread must not be waiting for the asking thread
    // meanwhile, or neither goes on.
    QMetaObject::invokeMethod(
        application, [&] { answer = Show(request, guarded.data()); }, Qt::BlockingQueuedConnection);
    return answer;
}

PromptAnswer Prompt::Show(const PromptRequest& request, QWidget* parent) {
    PromptAnswer answer;
    switch (request.kind) {
        case PromptRequest::Kind::Message: {
            const QString title = request.caption.isEmpty() ? QApplication::applicationDisplayName() : request.caption;
            QMessageBox box(request.icon, title, request.text, request.buttons, parent);
            FitTitle(box);
            answer.button = static_cast<QMessageBox::StandardButton>(box.exec());
            break;
        }
        case PromptRequest::Kind::OpenFile:
            answer.paths << QFileDialog::getOpenFileName(parent, request.text, request.place, request.filter);
            break;
        case PromptRequest::Kind::OpenFiles:
            answer.paths = QFileDialog::getOpenFileNames(parent, request.text, request.place, request.filter);
            break;
        case PromptRequest::Kind::SaveFile:
            // The same string carries the starting filter into the dialog and the chosen one out.
            answer.filter = request.chosenFilter;
            answer.paths << QFileDialog::getSaveFileName(parent, request.text, request.place, request.filter,
                                                         &answer.filter);
            break;
        case PromptRequest::Kind::Folder:
            answer.paths << QFileDialog::getExistingDirectory(parent, request.text, request.place);
            break;
        case PromptRequest::Kind::FileOrFolder: {
            CFileFolderDialog dialog(parent, request.text, request.place, request.filter);
            if (dialog.exec() == QDialog::Accepted) answer.paths = QStringList{dialog.Chosen()};
            break;
        }
    }
    // A cancelled single-path dialog has put an empty string in the list. Removing it makes a
    // cancel an empty list for every kind of dialog.
    answer.paths.removeAll(QString());
    return answer;
}

QMessageBox::StandardButton Prompt::Message(QMessageBox::Icon icon, const QString& text,
                                            QMessageBox::StandardButtons buttons, QWidget* parent) {
    return Message(QString(), icon, text, buttons, parent);
}

QMessageBox::StandardButton Prompt::Message(const QString& caption, QMessageBox::Icon icon, const QString& text,
                                            QMessageBox::StandardButtons buttons, QWidget* parent) {
    PromptRequest request{PromptRequest::Kind::Message, text, {}, {}, buttons, icon};
    request.caption = caption;
    return Ask(request, parent).button;
}

QString Prompt::OpenFileName(const QString& caption, const QString& place, const QString& filter, QWidget* parent) {
    const QStringList paths = Ask({PromptRequest::Kind::OpenFile, caption, place, filter}, parent).paths;
    // An empty list gives an empty string here, which is how a cancel reaches the caller.
    return paths.value(0);
}

QStringList Prompt::OpenFileNames(const QString& caption, const QString& place, const QString& filter,
                                  QWidget* parent) {
    return Ask({PromptRequest::Kind::OpenFiles, caption, place, filter}, parent).paths;
}

QString Prompt::SaveFileName(const QString& caption, const QString& place, const QString& filter, QWidget* parent) {
    return Ask({PromptRequest::Kind::SaveFile, caption, place, filter}, parent).paths.value(0);
}

// chosenFilter is both read and written, so it must point to a string.
QString Prompt::SaveFileName(const QString& caption, const QString& place, const QString& filter, QString* chosenFilter,
                             QWidget* parent) {
    PromptRequest request{PromptRequest::Kind::SaveFile, caption, place, filter};
    // With no choice given, the first filter is the start: "A (*.a);;B (*.b)" gives "A (*.a)".
    request.chosenFilter = chosenFilter->isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0) : *chosenFilter;
    const PromptAnswer answer = Ask(request, parent);
    *chosenFilter = answer.filter.isEmpty() ? request.chosenFilter : answer.filter;
    return answer.paths.value(0);
}

QString Prompt::ExistingFolder(const QString& caption, const QString& place, QWidget* parent) {
    return Ask({PromptRequest::Kind::Folder, caption, place, {}}, parent).paths.value(0);
}

QString Prompt::OpenFileOrFolder(const QString& caption, const QString& place, const QString& filter, QWidget* parent) {
    return Ask({PromptRequest::Kind::FileOrFolder, caption, place, filter}, parent).paths.value(0);
}

}  // namespace platform::ui
