#pragma once

#include <QString>

#include <vector>

#include "zenko/worksheet/ExportOptions.h"

namespace engine {
class KwicItem;
}

namespace zenko {

// The cells of an export, the same for a workbook and a CSV file: a header row, then one row per item. The
// columns 0 ("index") and 2 ("position") hold numbers; the others text.
class KwicExportTable {
public:
    static constexpr int kIndexColumn = 0;
    static constexpr int kPositionColumn = 2;

    explicit KwicExportTable(const ExportOptions& options) : options_(options) {}

    // 5, 7 or 25.
    int ColumnCount() const;
    std::vector<QString> Header() const;
    // The row of the item that is `ordinal`-th in the export, counting from 1; `cells` is refilled.
    void Row(const engine::KwicItem& item, int ordinal, std::vector<QString>& cells) const;

private:
    void WordCells(const engine::KwicItem& item, std::vector<QString>& cells) const;
    QString PortionText(const engine::KwicItem& item, int portion) const;

    ExportOptions options_;
};

}  // namespace zenko
