#pragma once

#include <QTableWidget>

namespace zenko {

// The grid of the column settings: a row per KWIC column, its title in the header column and its width in the
// one data column. Enter moves one row down in the same column.
class ZenkoViewSettingGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit ZenkoViewSettingGrid(int rows, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zenko
