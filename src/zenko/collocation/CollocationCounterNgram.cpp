/*
 * Sorts a copy of the item pointers so that items whose context on the chosen side begins alike
 * stand next to each other, then compares each item with its successor only. The leading words
 * that a pair has in common become a text key in the results, with one count cell per key. Rows
 * that are too short or too rare are erased at the end, once the counts are final.
 */
#include "zenko/collocation/CollocationCounterNgram.h"

#include "engine/model/KwicItemLess.h"
#include "kwicoption/AppSettings.h"

namespace zenko {
namespace {

// Compares outward from the centre: index 0 first on the right, the last word first on the left.
// Left contexts "a b c" and "x b c" give 2. Only Morph is compared, and the result never exceeds
// the shorter context, which Text relies on when it subtracts it from the left size.
std::size_t SharedWords(const engine::KwicPortion& a, const engine::KwicPortion& b, bool right) {
    const auto& x = a.Words();
    const auto& y = b.Words();
    const std::size_t limit = std::min(x.size(), y.size());
    std::size_t shared = 0;
    while (shared < limit) {
        const std::size_t i = right ? shared : x.size() - 1 - shared;
        const std::size_t j = right ? shared : y.size() - 1 - shared;
        if (x[i].GetValue(engine::Morph) != y[j].GetValue(engine::Morph)) break;
        ++shared;
    }
    return shared;
}

qsizetype NonBlankLength(const QString& text) {
    return text.size() - text.count(QLatin1Char(' '));
}

}  // namespace

QString CollocationCounterNgram::GetColumnName(int column) const {
    return column == 0 ? QStringLiteral("Frequency") : QString();
}

QString CollocationCounterNgram::Text(const engine::KwicItem& item, std::size_t shared) const {
    QString text;
    auto add = [&text](const engine::KwicProperty& word) { text += word.GetValue(engine::Morph) + u' '; };
    if (!right_) {
        const auto& left = item.left.Words();
        for (std::size_t i = left.size() - shared; i < left.size(); ++i) add(left[i]);
    }
    for (const engine::KwicProperty& word : item.centre.Words()) add(word);
    if (right_) {
        for (std::size_t i = 0; i < shared; ++i) add(item.right.Words()[i]);
    }
    return text;
}

void CollocationCounterNgram::Count() {
    if (Items().empty()) return;
    engine::KwicSortOrder order;
    order.column = right_ ? engine::KwicSortOrder::Right : engine::KwicSortOrder::Left;
    order.firstKey = engine::Morph;
    order.secondKey = kwicoption::GetAppSettings().Get(kwicoption::setting::SortKeys)[1];
    std::vector<const engine::KwicItem*> sorted = Items();
    engine::KwicItemLess(order).Sort(sorted);

    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        const engine::KwicItem& a = *sorted[i];
        const engine::KwicItem& b = *sorted[i + 1];
        const std::size_t shared = right_ ? SharedWords(a.right, b.right, true) : SharedWords(a.left, b.left, false);
        if (shared == 0) continue;
        const auto before = results_.Size();
        auto& cell = std::get<std::int32_t>(results_.Entry(TextKey(Text(a, shared)), 1)[0]);
        // Entry makes a new cell zero, so it is raised to 1 here and to 2 below: the pair's first
        // item and its second. Three neighbours that share the same text make two pairs and end at
        // 3.
        if (results_.Size() != before) cell = 1;
        ++cell;
    }
    const int minLength = Params().minLength;
    const int minFrequency = Params().minFrequency;
    results_.EraseIf([&](const CollocateKey& key, const CollocationCells& cells) {
        // Text puts a blank after every word, so blanks are left out of the length: "ab cd "
        // counts as 4.
        return NonBlankLength(key[engine::Morph]) < minLength || std::get<std::int32_t>(cells[0]) < minFrequency;
    });
}

}  // namespace zenko
