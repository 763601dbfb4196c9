#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Encoding.h"
#include "lunet/TagWord.h"
#include "platform/Positions.h"
#include "vetrix/tree/StructureHistory.h"

namespace lunet {

// The sentence being tagged, without windows: its words, the current one, and the snapshots to undo to.
//
// Its text is "(" target begin end "(" word … ")" ")" in full form, and "(" word … ")" in the words-only form
// that the store command takes; the word records carry each chosen analysis.
class TagSentence {
public:
    struct SyntaxError {
        QString message;
        int position;
    };

    explicit TagSentence(engine::Encoding encoding) : encoding_(std::move(encoding)) {}

    // Replaces the words, also with those read before a syntax error.
    std::optional<SyntaxError> ReadText(std::string_view text);
    // The full form, or the words-only form, which is empty when a word has no analysis.
    std::string WriteText(bool full) const;
    // Reads the fetched sentence as the first snapshot; its analyses are yet to be matched with the candidates.
    std::optional<SyntaxError> Load(std::string_view text);

    // Each edit leaves a snapshot; false when there was nothing to do.
    bool Split(int word, int firstCharOfNew);
    bool Join(int word);
    bool Choose(int row);
    bool Undo();
    bool Redo();
    void PushHistory() { history_.Push(WriteText(true)); }

    int Size() const { return platform::IntSize(words_); }
    const std::vector<TagWord>& Words() const { return words_; }
    TagWord& Word(int i) { return words_[platform::ToIndex(i)]; }
    const TagWord& Word(int i) const { return words_[platform::ToIndex(i)]; }
    int Current() const { return current_; }
    // -1, or an index out of range, leaves no word current.
    void SetCurrent(int i) { current_ = i >= 0 && i < Size() ? i : -1; }
    TagWord* CurrentWord() { return current_ < 0 ? nullptr : &Word(current_); }
    const vetrix::StructureHistory& History() const { return history_; }
    const QString& Target() const { return target_; }
    const engine::Encoding& GetEncoding() const { return encoding_; }

private:
    void Restore(const std::string& snapshot);

    engine::Encoding encoding_;
    QString target_;
    long long begin_ = 0;
    long long end_ = 0;
    std::vector<TagWord> words_;
    int current_ = -1;
    vetrix::StructureHistory history_;
};

}  // namespace lunet
