#include "trelk/Export.h"

#include <QSaveFile>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <unordered_map>

#include "trelk/Refusal.h"

namespace trelk {
namespace {

// The text gathered before it is written out: large enough that each write is cheap, small enough to cost no
// memory worth counting.
constexpr std::size_t kWriteBytes = std::size_t{1} << 20;

void WriteOut(QSaveFile& file, std::string& text) {
    if (file.write(text.data(), std::ssize(text)) != std::ssize(text))
        throw Refusal("Cannot write the export file: " + file.errorString().toStdString());
    text.clear();
}

// The sentence whose bytes, its closing extra byte included, hold the position; none past the text.
std::optional<std::uint32_t> SentenceHolding(const CorpusData& data, store::Charset charset, std::uint32_t position) {
    const std::span<const SentenceData> sentences = data.Sentences();
    if (position >= data.Info().textLength[charset]) return std::nullopt;
    const auto next = std::ranges::upper_bound(sentences, position, {},
                                               [&](const SentenceData& sentence) { return sentence.start[charset]; });
    if (next == sentences.begin()) return std::nullopt;
    return static_cast<std::uint32_t>(next - sentences.begin() - 1);
}

}  // namespace

// A sentence in memory as the formats take it, the values of its words added to Words().
class Export::SentenceMaker {
public:
    explicit SentenceMaker(const CorpusData& data) : data_(data) {}

    const std::unordered_map<store::WordId, store::Word>& Words() const { return words_; }

    const store::Sentence& Make(std::uint32_t id) {
        const SentenceData& from = data_.Sentences()[id];
        const auto inner = data_.InnerWords(from);
        sentence_.id = id;
        sentence_.source = from.source;
        sentence_.start = from.start;
        sentence_.words.assign(inner.begin(), inner.end());
        for (const store::WordId word : inner) {
            if (!words_.contains(word)) words_.emplace(word, data_.Lexicon().Word(word));
        }
        sentence_.phrases.clear();
        const PhraseLinks links = data_.Phrases(from);
        for (std::size_t p = 0; p < links.size(); ++p)
            sentence_.phrases.push_back({links[p].wordCount, links[p].head, data_.Label(links[p].label)});
        return sentence_;
    }

private:
    const CorpusData& data_;
    // Every word of the sentences made so far: no more than the lexicon, and mostly far fewer.
    std::unordered_map<store::WordId, store::Word> words_;
    store::Sentence sentence_;
};

std::vector<std::uint32_t> Export::SentenceIds(const CorpusData& data, store::Charset charset) const {
    std::vector<std::uint32_t> ids;
    std::vector<bool> taken(data.Sentences().size());
    for (const std::uint32_t position : positions_) {
        const std::optional<std::uint32_t> id = SentenceHolding(data, charset, position);
        if (!id) throw Refusal("The position " + std::to_string(position) + " lies outside the corpus's text");
        if (taken[*id]) continue;
        taken[*id] = true;
        ids.push_back(*id);
    }
    return ids;
}

void Export::Write(const CorpusData& data, store::Charset charset) const {
    // Saving replaces the target by a new file, which would put a regular file in the place of a device, a pipe or
    // a folder.
    std::error_code error;
    const auto target = std::filesystem::status(path_, error);
    if (std::filesystem::exists(target) && !std::filesystem::is_regular_file(target))
        throw Refusal("Cannot write the export file '" + path_ + "': it exists and is not a regular file");
    const std::vector<std::uint32_t> ids = SentenceIds(data, charset);
    const ExportFormat format(kind_, data.Info().spacing);
    QSaveFile file(QString::fromStdString(path_));
    if (path_.empty() || !file.open(QIODevice::WriteOnly))
        throw Refusal("Cannot write the export file '" + path_ + "': " + file.errorString().toStdString());
    SentenceMaker maker(data);
    std::string text;
    format.AppendHead(text, corpus_);
    for (const std::uint32_t id : ids) {
        const store::Sentence& sentence = maker.Make(id);
        format.AppendSentence(text, sentence, maker.Words(), std::string(data.Sources().at(sentence.source)));
        if (text.size() >= kWriteBytes) WriteOut(file, text);
    }
    format.AppendTail(text);
    WriteOut(file, text);
    // A write that fails as the buffer empties inside commit does not stop commit from replacing the old file,
    // so the buffer is emptied first.
    if (!file.flush() || !file.commit())
        throw Refusal("Cannot write the export file '" + path_ + "': " + file.errorString().toStdString());
}

}  // namespace trelk
