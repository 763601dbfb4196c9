#include "zenko/tree/TreeRecord.h"

#include "engine/model/Corpus.h"
#include "engine/model/KwicItem.h"
#include "store/Error.h"

namespace zenko {
namespace {

// The label's first character as a record carries it: a byte that is no printable ASCII character (the first of a
// longer character, say), a blank, a double quote or a closing parenthesis would break the word's head atom and cut
// the tree there, so the word shows none, as in the engine's records.
char RecordRelation(const std::string& label) {
    const char c = label.empty() ? ' ' : label.front();
    return c <= ' ' || c > '~' || c == '"' || c == ')' ? ' ' : c;
}

}  // namespace

engine::KwicItem TreeItem(const engine::KwicItem& item) {
    engine::KwicItem copy = item;
    for (engine::KwicPortion* portion : {&copy.left, &copy.centre, &copy.right}) {
        std::erase_if(portion->Words(), [](const engine::KwicProperty& word) {
            return word.GetValue(engine::Morph).isEmpty() && !engine::IsSentenceBoundary(word);
        });
    }
    return copy;
}

bool ApplyDependencies(engine::KwicItem& item, const std::vector<engine::DependencyRecord>& rows) {
    std::vector<engine::KwicProperty*> words;
    for (engine::KwicPortion* portion : {&item.left, &item.centre, &item.right}) {
        for (engine::KwicProperty& word : portion->Words()) words.push_back(&word);
    }
    if (words.size() != rows.size()) return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const engine::DependencyRecord& row = rows[i];
        engine::KwicProperty& word = *words[i];
        word.SetPhrase(static_cast<std::int16_t>(row.bid));
        word.SetHead(static_cast<std::int16_t>(row.depid));
        word.SetRelation(RecordRelation(row.deprel));
        std::uint8_t bits = 0;
        if (row.bid != 0) {
            bits = 4;
            if (i == 0 || rows[i - 1].bid != row.bid) bits |= 1;
            if (i + 1 == rows.size() || rows[i + 1].bid != row.bid) bits |= 2;
        }
        word.SetBoundaryBits(bits);
    }
    return true;
}

bool ReadDependencies(engine::KwicItem& item, const engine::Corpus& corpus) {
    try {
        engine::DependencyDb db({corpus.server.toStdString(), corpus.user.toStdString(), corpus.password.toStdString()},
                                corpus.corpusName.toStdString());
        std::vector<engine::DependencyRecord> rows;
        db.QueryDependencies(item.recordNumber, rows);
        return ApplyDependencies(item, rows);
    } catch (const store::Error&) {
        return false;
    }
}

}  // namespace zenko
