#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;

namespace widgets {

class CShellCtrl;

// The window in which a preparation tool runs one outside program and watches it: the program's output, a status
// line that gives its return code when it ends, and Close, which asks before it stops a program that still runs.
class CShellView : public QDialog {
    Q_OBJECT

public:
    struct Run {
        QString caption;
        QString program;
        QStringList arguments;  // each reaches the program as one argument, as it stands
        QString echo;           // the command as the window shows it, without a secret
    };

    // Starts the program at once.
    explicit CShellView(const Run& run, QWidget* parent = nullptr);
    ~CShellView() override;

    QString Status() const;
    CShellCtrl& Console() { return *console_; }

    // Close and Escape.
    void reject() override;

signals:
    void ended(int exitCode);

private:
    void Start();

    CShellCtrl* console_;
    QLabel* status_;
};

}  // namespace widgets
