/*
 * Reads the sentence's text into words, writes it back, and edits the words with an undo that
 * rests on whole-text snapshots. Load empties the history and leaves the first snapshot; Split,
 * Join and Choose change the words and then push the full text. Undo and Redo pass a snapshot to
 * Restore, which reads it like any other text, so what WriteText writes in full form has to be
 * readable by ReadText.
 */
#include "lunet/TagSentence.h"

#include "engine/model/KwicPortion.h"
#include "engine/text/ListFormatException.h"
#include "engine/text/StreamReader.h"
#include "engine/text/StreamWriter.h"

namespace lunet {

std::optional<TagSentence::SyntaxError> TagSentence::ReadText(std::string_view text) {
    words_.clear();
    current_ = -1;
    engine::StreamReader reader(text, encoding_);
    engine::KwicPortion portion;
    std::optional<SyntaxError> error;
    try {
        reader.ReadOpenParen();
        reader.ReadString(target_);
        reader.ReadNumber(begin_).ReadNumber(end_);
        if (reader.Failed()) throw engine::ListFormatException(reader.Position(), QStringLiteral("Number expected."));
        portion.Read(reader);
    } catch (const engine::ListFormatException& exception) {
        error = SyntaxError{exception.Message(), exception.Position()};
    }
    words_.resize(portion.Words().size());
    // The list was cleared above, so each word is new and SetChosen gives it the characters of its
    // morph.
    for (std::size_t i = 0; i < words_.size(); ++i) words_[i].SetChosen(portion.Words()[i]);
    return error;
}

std::string TagSentence::WriteText(bool full) const {
    std::string text;
    engine::StreamWriter writer(text, encoding_);
    writer.Put('(');
    if (full) {
        writer.SetQuote(true);
        writer.WriteString(target_).Put(' ').PutNumber(begin_).Put(' ').PutNumber(end_).Put(' ').Put('(');
    }
    for (const TagWord& word : words_) {
        if (!full && !word.HasAnalysis()) return {};
        if (word.Chosen()) {
            writer.SetQuote(true);
            word.Chosen()->Write(writer).Put(' ');
        }
    }
    writer.Put(')');
    if (full) writer.Put(')');
    return text;
}

std::optional<TagSentence::SyntaxError> TagSentence::Load(std::string_view text) {
    history_.Clear();
    auto error = ReadText(text);
    for (TagWord& word : words_) word.MarkUnmatched();
    PushHistory();
    return error;
}

bool TagSentence::Split(int word, int firstCharOfNew) {
    if (word < 0 || word >= Size()) return false;
    TagWord& left = Word(word);
    // Both halves must keep a character: a word of three splits at 1 or 2.
    if (firstCharOfNew <= 0 || firstCharOfNew >= left.Characters().size()) return false;
    TagWord right;
    left.MoveCharsAfter(firstCharOfNew, right);
    left.ResetAnalysis();
    right.ResetAnalysis();
    // The insertion may move the words in memory, so `left` must not be used after it.
    words_.insert(words_.begin() + word + 1, std::move(right));
    // A split word that is current stays so as its left half; only the words after it shift.
    if (current_ > word) ++current_;
    PushHistory();
    return true;
}

bool TagSentence::Join(int word) {
    if (word < 0 || word + 1 >= Size()) return false;
    Word(word).TakeCharsFrom(Word(word + 1));
    words_.erase(words_.begin() + word + 1);
    Word(word).ResetAnalysis();
    // After joining words 2 and 3, a current 3 becomes 2 and a current 5 becomes 4.
    if (current_ > word) --current_;
    PushHistory();
    return true;
}

bool TagSentence::Choose(int row) {
    TagWord* word = CurrentWord();
    if (!word) return false;
    word->SelectCandidate(row);
    PushHistory();
    return true;
}

bool TagSentence::Undo() {
    if (!history_.CanUndo()) return false;
    Restore(history_.StepBack());
    return true;
}

bool TagSentence::Redo() {
    if (!history_.CanRedo()) return false;
    Restore(history_.StepForward());
    return true;
}

void TagSentence::Restore(const std::string& snapshot) {
    // ReadText leaves no word current, so the index is kept across it; SetCurrent drops it when
    // the snapshot has too few words, as after undoing a split with the last word current.
    const int current = current_;
    ReadText(snapshot);
    SetCurrent(current);
}

}  // namespace lunet
