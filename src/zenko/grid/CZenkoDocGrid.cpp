/*
 * Keeps the counted rows apart from the cells that show them, so that the table can be grouped
 * anew without counting again. AddRow and MergeFrom only collect rows; Regroup sorts them by the
 * masked keys, sums each group and writes the cells, and WriteCsv writes those cells out. Rows
 * added after a Regroup therefore do not appear until the next one. The key mask is shared by all
 * documents, while each keeps a copy of the mask it last used.
 */
#include "zenko/grid/CZenkoDocGrid.h"

#include <QSaveFile>

#include <algorithm>
#include <string_view>

#include "engine/text/Encoding.h"
#include "kwicoption/AppSettings.h"
#include "zenko/grid/GridColumns.h"

namespace zenko {
namespace {

// Cells without a comma, quote or line feed go out as they are. Otherwise the cell is quoted and
// its quotes doubled: a"b becomes "a""b".
QString CsvCell(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n')) return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// Code unit order, as QStringView::compare gives it, inlined for the short values of a word.
int CompareUnits(const QString& a, const QString& b) {
    // Copies of a QString share their buffer, so equal pointer and size prove equality without
    // reading the characters.
    if (a.constData() == b.constData() && a.size() == b.size()) return 0;
    const std::u16string_view x(reinterpret_cast<const char16_t*>(a.utf16()), platform::ToIndex(a.size()));
    const std::u16string_view y(reinterpret_cast<const char16_t*>(b.utf16()), platform::ToIndex(b.size()));
    return x.compare(y);
}

}  // namespace

CZenkoDocGrid::CZenkoDocGrid(QObject* parent) : QObject(parent) {
    // The mask is shared, so making a new grid sets every attribute to grouped for the other grids
    // too. Their cells and grouped_ stay as they are until they regroup.
    Mask().fill(true);
}

CZenkoDocGrid::KeyMask& CZenkoDocGrid::Mask() {
    static KeyMask mask{true, true, true, true, true, true, true};
    return mask;
}

void CZenkoDocGrid::SetModified(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void CZenkoDocGrid::MarkChanged() {
    if (kwicoption::GetAppSettings().Get(kwicoption::setting::SaveGridOnClose)) SetModified(true);
}

void CZenkoDocGrid::AddRow(GridRow row) {
    rows_.push_back(std::move(row));
    MarkChanged();
}

// Appends one row per source row and joins no equal keys; Regroup does that later. With index 1 of
// 3 columns, a source row counting 4 and 5 puts 9 in counts[1].
void CZenkoDocGrid::MergeFrom(std::size_t index, std::size_t columns, const CZenkoDocGrid& source) {
    for (const GridRow& row : source.rows_) {
        GridRow copy(columns);
        copy.keys = row.keys;
        long long sum = 0;
        for (const std::int32_t count : row.counts) sum += count;
        if (index < columns) copy.counts[index] = static_cast<std::int32_t>(sum);
        rows_.push_back(std::move(copy));
    }
}

// The keys that the mask groups by, compared in turn.
int CZenkoDocGrid::CompareKeys(const KeyMask& mask, const GridRow& a, const GridRow& b) {
    for (std::size_t i = 0; i < mask.size(); ++i) {
        if (!mask[i]) continue;
        const int order = CompareUnits(a.keys[i], b.keys[i]);
        if (order != 0) return order;
    }
    return 0;
}

// The rows in the order of their grouped keys, equal keys in the order they came.
std::vector<const GridRow*> CZenkoDocGrid::SortedRows(const KeyMask& mask) const {
    std::vector<const GridRow*> sorted;
    sorted.reserve(rows_.size());
    for (const GridRow& row : rows_) sorted.push_back(&row);
    // The pointers lead into rows_, so the result holds only while no row is added.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const GridRow* a, const GridRow* b) { return CompareKeys(mask, *a, *b) < 0; });
    return sorted;
}

// Each group's share of the grand total, in the column given, from the grid's third row on.
void CZenkoDocGrid::WriteShares(const std::vector<long long>& rowTotals, long long grand, int column) {
    for (std::size_t r = 0; r < rowTotals.size(); ++r) {
        // A count of nothing has no shares.
        const double ratio = grand == 0 ? 0.0 : static_cast<double>(rowTotals[r]) * 100.0 / static_cast<double>(grand);
        cells_.SetText(platform::ToInt(r) + 2, column, QString::asprintf("%.3lf", ratio));
    }
}

void CZenkoDocGrid::Regroup() {
    // The columns before kFirstCount, the total and the ratio are taken off: 12 columns leave 2
    // counts, in columns 8 and 9, with the total in 10 and the ratio in 11.
    const int counts = cells_.ColumnCount() - kFirstCount - 2;
    if (counts < 1) return;
    // Taken before the test for no rows, so that an empty grid also reports the mask it was asked
    // to use.
    grouped_ = Mask();
    if (rows_.empty()) return;
    const KeyMask mask = grouped_;
    const auto compare = [&mask](const GridRow* a, const GridRow* b) { return CompareKeys(mask, *a, *b); };
    const std::vector<const GridRow*> sorted = SortedRows(mask);

    static const QString wildcard = QStringLiteral("*");
    cells_.SetRowCount(2);
    // Grown once to at most a row per source row, and cut to the groups at the end.
    cells_.SetRowCount(platform::ToInt(rows_.size()) + 2);
    std::vector<long long> rowTotals;
    rowTotals.reserve(rows_.size());
    std::vector<long long> sums(platform::ToIndex(counts), 0);
    std::vector<long long> totals(sums.size() + 1, 0);
    // Row 0 holds the headings and row 1 the totals. flush steps first, so the first group lands
    // in row 2 and is numbered 1.
    int row = 1;
    auto flush = [&](const GridRow& first) {
        ++row;
        for (std::size_t a = 0; a < mask.size(); ++a)
            cells_.SetText(row, AttributeColumn(a), mask[a] ? first.keys[a] : wildcard);
        long long all = 0;
        for (std::size_t c = 0; c < sums.size(); ++c) {
            cells_.SetText(row, kFirstCount + platform::ToInt(c), QString::number(sums[c]));
            all += sums[c];
            totals[c] += sums[c];
        }
        cells_.SetText(row, kFirstCount + counts, QString::number(all));
        rowTotals.push_back(all);
        // The last element of totals gathers the grand total, which the shares are divided by.
        totals.back() += all;
        cells_.SetText(row, 0, QString::number(row - 1));
    };
    const GridRow* first = sorted.front();
    // Sorting has put equal keys side by side, so a group ends where the keys first differ. Rows a
    // 2, b 1, a 3 become a 5 and b 1, with a total of 6 and shares of 83.333 and 16.667.
    for (const GridRow* current : sorted) {
        if (compare(first, current) != 0) {
            flush(*first);
            first = current;
            std::fill(sums.begin(), sums.end(), 0);
        }
        // A row with fewer counts than the grid adds nothing to the remaining columns.
        for (std::size_t c = 0; c < sums.size() && c < current->counts.size(); ++c) sums[c] += current->counts[c];
    }
    // No differing row follows the last group, so it is written here.
    flush(*first);
    cells_.SetRowCount(row + 1);
    for (std::size_t c = 0; c < totals.size(); ++c)
        cells_.SetText(1, kFirstCount + platform::ToInt(c), QString::number(totals[c]));
    WriteShares(rowTotals, totals.back(), kFirstCount + counts + 1);
    MarkChanged();
    emit cellsChanged();
}

bool CZenkoDocGrid::WriteCsv(QIODevice& device, int* altered) const {
    const engine::Encoding codePage("MS932");
    const auto carried = [&codePage](const QString& text) {
        // ASCII text survives the code page unchanged and skips the costlier test, which encodes
        // the text, decodes it and compares.
        const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
        return ascii || codePage.Decode(codePage.Encode(text)) == text;
    };
    if (altered) *altered = 0;
    for (int r = 1; r < cells_.RowCount(); ++r) {
        QString line;
        for (int c = 1; c < cells_.ColumnCount(); ++c) {
            const QString& text = cells_.Text(r, c);
            if (altered && !carried(text)) ++*altered;
            line += u',' + CsvCell(text);
        }
        line += u'\n';
        const std::string bytes = engine::ConvertToMS932(line);
        if (device.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes)) {
            return false;
        }
    }
    return true;
}

bool CZenkoDocGrid::SaveCsv(const QString& path, QString* error, int* altered) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target at commit. If any step fails,
    // the later ones are skipped and a file already at the path keeps its old content.
    const bool saved = file.open(QIODevice::WriteOnly) && WriteCsv(file, altered) && file.flush() && file.commit();
    if (!saved && error) *error = file.errorString();
    if (saved) path_ = path;
    return saved;
}

}  // namespace zenko
