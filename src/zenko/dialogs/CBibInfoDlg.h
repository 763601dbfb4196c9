#pragma once

#include <QDialog>

class QTextEdit;

namespace zenko {

// "Bib Info": a hit's bibliographic text in a field that fills the window and grows with it.
class CBibInfoDlg : public QDialog {
    Q_OBJECT

public:
    explicit CBibInfoDlg(const QString& text, QWidget* parent = nullptr);

private:
    QTextEdit* text_;
};

}  // namespace zenko
