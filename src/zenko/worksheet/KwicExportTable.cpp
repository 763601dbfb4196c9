#include "zenko/worksheet/KwicExportTable.h"

#include <algorithm>

#include "engine/model/AttributeNames.h"
#include "engine/model/KwicItem.h"
#include "platform/Positions.h"

namespace zenko {
namespace {

constexpr int kWordColumns = 21;  // relative positions -10 to 10
constexpr int kFirstWordColumn = 3;
constexpr std::size_t kCentreColumn = kFirstWordColumn + 10;
constexpr std::size_t kSideWords = 10;

QString WordText(const engine::KwicProperty& word, bool mixPos) {
    const QString& morph = word.GetValue(engine::Morph);
    return mixPos ? morph + u'/' + word.GetValue(engine::Pos) : morph;
}

}  // namespace

int KwicExportTable::ColumnCount() const {
    switch (options_.layout) {
        case ExportOptions::ContextWise: return 7;
        case ExportOptions::WordWise: return kFirstWordColumn + kWordColumns + 1;
        default: return 5;
    }
}

std::vector<QString> KwicExportTable::Header() const {
    std::vector<QString> header = {QStringLiteral("index"), QStringLiteral("corpus"), QStringLiteral("position")};
    switch (options_.layout) {
        case ExportOptions::ContextWise:
            header.insert(header.end(), {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
            break;
        case ExportOptions::WordWise:
            for (int offset = -10; offset <= 10; ++offset) header.push_back(QString::number(offset));
            break;
        default: header.push_back(QStringLiteral("Sentence")); break;
    }
    header.push_back(QStringLiteral("bib"));
    return header;
}

void KwicExportTable::Row(const engine::KwicItem& item, int ordinal, std::vector<QString>& cells) const {
    cells.assign(platform::ToIndex(ColumnCount()), QString());
    cells[kIndexColumn] = QString::number(ordinal);
    cells[1] = item.GetTargetName();
    cells[kPositionColumn] = QString::number(item.position);
    switch (options_.layout) {
        case ExportOptions::ContextWise:
            for (int portion = 0; portion < 3; ++portion) cells[3 + portion] = PortionText(item, portion);
            break;
        case ExportOptions::WordWise: WordCells(item, cells); break;
        default: {
            const QString gap = options_.wordSpacing ? QStringLiteral(" ") : QString();
            cells[3] = PortionText(item, 0) + gap + PortionText(item, 1) + gap + PortionText(item, 2);
            break;
        }
    }
    cells.back() = item.GetBib();
}

// Word-wise takes the words as they are, sentence boundaries included: the last ten of the left context end at
// the column before the centre, the first centre word stands at relative position 0, and the first ten words of
// the right context follow it.
void KwicExportTable::WordCells(const engine::KwicItem& item, std::vector<QString>& cells) const {
    const auto& left = item.left.Words();
    for (std::size_t k = 0; k < std::min(kSideWords, left.size()); ++k) {
        cells[kCentreColumn - 1 - k] = WordText(left[left.size() - 1 - k], options_.mixPos);
    }
    if (!item.centre.Words().empty()) cells[kCentreColumn] = WordText(item.centre.Words().front(), options_.mixPos);
    const auto& right = item.right.Words();
    for (std::size_t k = 0; k < std::min(kSideWords, right.size()); ++k) {
        cells[kCentreColumn + 1 + k] = WordText(right[k], options_.mixPos);
    }
}

QString KwicExportTable::PortionText(const engine::KwicItem& item, int portion) const {
    const engine::KwicPortion& words = portion == 0 ? item.left : portion == 1 ? item.centre : item.right;
    return words.ToText(words.Size(), options_.wordSpacing, options_.mixPos);
}

}  // namespace zenko
