#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace platform::ui {

// What a prompt asks, as the answerer that tests install sees it.
struct PromptRequest {
    enum class Kind { Message, OpenFile, OpenFiles, SaveFile, Folder, FileOrFolder };
    Kind kind = Kind::Message;
    QString text;   // the message, or the dialog's caption
    QString place;  // the folder or file that a dialog starts at
    QString filter;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString chosenFilter;  // the filter that a file dialog starts with
    QString caption;       // a message box's own title; empty: the application's name
};

struct PromptAnswer {
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QStringList paths;  // empty: the dialog was cancelled
    QString filter;     // the filter chosen in a file dialog
};

// The one way to show a message box or a file dialog. Any thread may ask; the prompt is shown on the main thread,
// and the asking thread waits for the answer.
class Prompt {
public:
    using Answerer = std::function<PromptAnswer(const PromptRequest&)>;

    // Answers every prompt in place of the real dialogs; an empty function brings them back. Returns the previous.
    static Answerer SetAnswerer(Answerer answerer);

    // A message box titled with the application's name.
    static QMessageBox::StandardButton Message(QMessageBox::Icon icon, const QString& text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QWidget* parent = nullptr);
    // A message box with a title of its own, such as an about box.
    static QMessageBox::StandardButton Message(const QString& caption, QMessageBox::Icon icon, const QString& text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QWidget* parent = nullptr);
    static void Warning(const QString& text, QWidget* parent = nullptr) {
        Message(QMessageBox::Warning, text, QMessageBox::Ok, parent);
    }

    // Each returns what the user chose; empty when the dialog was cancelled.
    static QString OpenFileName(const QString& caption, const QString& place, const QString& filter,
                                QWidget* parent = nullptr);
    static QStringList OpenFileNames(const QString& caption, const QString& place, const QString& filter,
                                     QWidget* parent = nullptr);
    static QString SaveFileName(const QString& caption, const QString& place, const QString& filter,
                                QWidget* parent = nullptr);
    // The same, telling which of the filters the user chose; the caller's choice is where it starts.
    static QString SaveFileName(const QString& caption, const QString& place, const QString& filter,
                                QString* chosenFilter, QWidget* parent = nullptr);
    static QString ExistingFolder(const QString& caption, const QString& place, QWidget* parent = nullptr);
    // An existing file, or a folder.
    static QString OpenFileOrFolder(const QString& caption, const QString& place, const QString& filter,
                                    QWidget* parent = nullptr);

private:
    static PromptAnswer Ask(const PromptRequest& request, QWidget* parent);
    static PromptAnswer Show(const PromptRequest& request, QWidget* parent);
};

}  // namespace platform::ui
