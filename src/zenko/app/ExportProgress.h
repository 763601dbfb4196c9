#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace zenko {

// What an export through the engine has come to, over the worksheet's window, which it keeps from input while it
// is shown: how many positions have gone to the engine, then that the engine writes the file. It shows itself at
// once for an export of more than one slice of positions, else only when the engine has not answered within
// kDelay, so that a small export does not flash it. Abort, Escape and closing it all ask to abort.
class ExportProgress : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDelay = 300;  // milliseconds

    ExportProgress(const QString& path, int positions, QWidget* parent);

    const QString& Path() const { return path_; }
    QString Text() const;
    void ShowPositions(int written, int total);
    void ShowEngineWriting();

signals:
    void abortPressed();

private:
    QString path_;
    QLabel* text_;
    QProgressBar* bar_;
};

}  // namespace zenko
