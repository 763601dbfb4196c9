#pragma once

#include <QDialog>

#include <map>

#include "sedrin/ParserSettings.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;

namespace sedrin {

// The front end's one window: the parser's settings, and the buttons that run it, show its version and write its
// resource file. The settings are read from the profile when it opens and written back when it closes.
class CSedrinDlg : public QDialog {
    Q_OBJECT

public:
    explicit CSedrinDlg(QWidget* parent = nullptr);

    void ShowSettings();
    void ReadSettings();
    void UpdateControls();
    const ParserSettings& Settings() const { return settings_; }

    void done(int result) override;

private:
    QLineEdit* AddFile(QGridLayout* grid, int row, int id, int browse, const QString& label, const QString& filter,
                       bool save = false);
    QComboBox* AddList(QGridLayout* grid, int row, int id, const QString& label, const QStringList& items);
    QWidget* Buttons();
    QGridLayout* LayerSettings();
    QGridLayout* ModelFiles();
    void AddAboutCommand();
    void Run(const QString& echo, const QStringList& arguments);
    void SaveResourceFile();
    void RunEditor(int field);

    ParserSettings settings_;
    std::map<int, QLineEdit*> edits_;
    std::map<int, QComboBox*> lists_;
    QCheckBox* useResourceFile_ = nullptr;
};

}  // namespace sedrin
