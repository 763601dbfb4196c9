/*
 * Mines recurring word sequences by turning words into small numbers and back. BuildSentences
 * writes each item as a list of symbol numbers and keeps the matching words in symbols_. The
 * SequenceMiner works on the numbers alone and hands each pattern it finds to Output, which spells
 * it out and stores it as a row. Both stages are given abort_, so a run can end early during
 * either one.
 */
#include "zenko/collocation/CollocationCounterFSM.h"

#include <optional>
#include <unordered_map>

#include "platform/Positions.h"

namespace zenko {

QString CollocationCounterFSM::GetColumnName(int column) const {
    static const char* const kNames[] = {"Frequency", "Length", "Gaps", "IDs"};
    return column >= 0 && column < 4 ? QString::fromLatin1(kNames[column]) : QString();
}

int CollocationCounterFSM::GetColumnType(int column) const {
    if (column == 1 || column == 2) return IntegerColumn;
    return column == 3 ? TextColumn : CountColumn;
}

void CollocationCounterFSM::Count() {
    if (Items().empty()) return;
    BuildSentences();
    if (abort_) return;
    SequenceMiner::Limits limits;
    limits.minFrequency = Params().minFrequency;
    limits.maxGaps = Params().maxGaps;
    // When no gaps are allowed the width setting has no meaning, so it is passed as 0 whatever it
    // holds.
    limits.maxGapWidth = Params().maxGaps == 0 ? 0u : static_cast<unsigned>(Params().maxGapWidth);
    SequenceMiner miner(sentences_, limits, abort_);
    miner.Run([this](const SequenceMiner::Pattern& pattern, const SequenceMiner::Database& database) {
        Output(pattern, database);
    });
}

// Symbol 0 is the stop word "."; the others are numbered from 1 as they first appear.
void CollocationCounterFSM::BuildSentences() {
    engine::KwicProperty stop;
    stop.SetValue(engine::Morph, QStringLiteral("."));
    symbols_.assign(1, stop);
    std::unordered_map<CollocateKey, std::uint32_t, CollocateKeyHash> ids;
    sentences_.clear();
    sentences_.reserve(Items().size());
    for (const engine::KwicItem* item : Items()) {
        if (abort_) return;
        // Every item gets a sentence, even one that stays empty, so that a sentence's index is
        // also its item's index. Output relies on this to find the record numbers.
        auto& sentence = sentences_.emplace_back();
        for (const engine::KwicPortion* portion : {&item->left, &item->centre, &item->right}) {
            for (const engine::KwicProperty& word : portion->Words()) {
                // A word with only a morph leaves nothing behind, so its neighbours become
                // adjacent. A stop word instead leaves symbol 0 in its place.
                if (word.IsMorphOnly()) continue;
                if (Params().stopWords.contains(word.GetValue(engine::Morph))) {
                    sentence.push_back(0);
                    continue;
                }
                // The size of symbols_ is the number the next new word will have, so the word must
                // be pushed right after it is added. The first word gets 1, since the stop symbol
                // already holds index 0.
                const auto [place, added] =
                    ids.try_emplace(MakeKey(word, Attributes()), static_cast<std::uint32_t>(symbols_.size()));
                if (added) symbols_.push_back(ToWord(place->first));
                sentence.push_back(place->second);
            }
        }
    }
}

void CollocationCounterFSM::Output(const SequenceMiner::Pattern& pattern, const SequenceMiner::Database& database) {
    if (pattern.empty() || platform::ToInt(pattern.size()) < Params().minLength) return;
    QString text = QStringLiteral("[ ");
    int gaps = 0;
    for (const auto& [key, support] : pattern) {
        if (!text.endsWith(u' ')) text += u' ';
        // The gap bit marks a symbol that follows a gap and must be masked off before indexing
        // symbols_. The symbols a, b and c with the bit on c give "[ a b ] [ c ]", with one gap
        // and a length of 3.
        if (key & SequenceMiner::kGapBit) {
            text += QStringLiteral("] [ ");
            ++gaps;
        }
        text += symbols_[key & ~SequenceMiner::kGapBit].JoinSelected(Attributes());
    }
    text += QStringLiteral(" ]");
    // With an exact match, maxGaps is the required number of gaps and no longer just the upper
    // limit.
    if (Params().exactMatch && gaps != Params().maxGaps) return;
    const CollocateKey key = TextKey(text);
    // The text is the row's key, so a second pattern with the same text is reported and the first
    // row stays.
    if (results_.Contains(key)) {
        Message(QStringLiteral("Error: CollocationCounterFSM - Duplicated value asignment."));
        return;
    }
    QStringList ids;
    std::optional<std::size_t> previous;
    for (const SequenceMiner::Occurrence& occurrence : database.occurrences) {
        // Only neighbouring repeats are dropped: occurrences in sentences 2, 2, 5 list two
        // records. The optional starts empty so that sentence 0 is not taken for a repeat.
        if (occurrence.sentence == previous) continue;
        previous = occurrence.sentence;
        if (occurrence.sentence >= Items().size()) {
            Message(QStringLiteral("Error: CollocationCounterFSM - Invalid SentenceID."));
            continue;
        }
        ids << QString::number(Items()[occurrence.sentence]->recordNumber);
    }
    CollocationCells& cells = results_.Entry(key, 4);
    // The support stored with the last symbol serves as the frequency of the whole pattern.
    cells[0] = pattern.back().second;
    cells[1] = platform::ToInt(pattern.size());
    cells[2] = gaps;
    cells[3] = ids.join(u',');
}

}  // namespace zenko
