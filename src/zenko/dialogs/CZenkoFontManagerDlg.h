#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QListWidget;

namespace zenko {

// "Font Settings": the fonts of the table that a user sets; the KWIC list derives the others. An edited font takes
// effect at once in every open list and grid, and is stored with the settings.
class CZenkoFontManagerDlg : public QDialog {
    Q_OBJECT

public:
    // Asks for a font, starting at the given one; nothing when the user cancels. Tests answer in its place.
    using FontChooser = std::function<std::optional<QFont>(const QFont& current, QWidget* parent)>;

    explicit CZenkoFontManagerDlg(QWidget* parent = nullptr, FontChooser chooser = {});

    QListWidget* List() const { return list_; }
    void EditSelected();

private:
    QListWidget* list_;
    FontChooser chooser_;
};

}  // namespace zenko
