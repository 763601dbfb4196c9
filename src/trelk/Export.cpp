#include "trelk/Export.h"

#include <QSaveFile>

#include <filesystem>
#include <map>

#include "trelk/Refusal.h"

namespace trelk {
namespace {

// Sentences whose words are read from the database in one statement, and written out in one piece.
constexpr std::size_t kSentencesPerBatch = 1024;

void WriteOut(QSaveFile& file, std::string& text) {
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        throw Refusal("Cannot write the export file: " + file.errorString().toStdString());
    text.clear();
}

}  // namespace

std::vector<store::Sentence> Export::Sentences(store::Snapshot& snapshot, store::Charset charset) const {
    std::vector<store::Sentence> sentences;
    std::map<std::uint32_t, std::uint32_t> starts;  // the start of each sentence found, and the end of its bytes
    for (const std::uint32_t position : positions_) {
        const auto after = starts.upper_bound(position);
        if (after != starts.begin() && position < std::prev(after)->second) continue;
        std::optional<store::Sentence> sentence = snapshot.SentenceAt(position, charset);
        if (!sentence) throw Refusal("The position " + std::to_string(position) + " lies outside the corpus's text");
        const std::uint32_t next = sentence->id + 1 < snapshot.Info().sentenceCount
                                       ? snapshot.SentenceById(sentence->id + 1)->start[charset]
                                       : snapshot.Info().textLength[charset];
        starts.emplace(sentence->start[charset], next);
        sentences.push_back(std::move(*sentence));
    }
    return sentences;
}

void Export::Write(store::Snapshot& snapshot, store::Charset charset) const {
    // Saving replaces the target by a new file, which would put a regular file in the place of a device, a pipe or
    // a folder.
    std::error_code error;
    const auto target = std::filesystem::status(path_, error);
    if (std::filesystem::exists(target) && !std::filesystem::is_regular_file(target))
        throw Refusal("Cannot write the export file '" + path_ + "': it exists and is not a regular file");
    const std::vector<store::Sentence> sentences = Sentences(snapshot, charset);
    const std::vector<store::Source> sources = snapshot.Sources();
    const ExportFormat format(kind_, snapshot.Info().spacing);
    QSaveFile file(QString::fromStdString(path_));
    if (path_.empty() || !file.open(QIODevice::WriteOnly))
        throw Refusal("Cannot write the export file '" + path_ + "': " + file.errorString().toStdString());
    std::string text;
    format.AppendHead(text, corpus_);
    for (std::size_t first = 0; first < sentences.size(); first += kSentencesPerBatch) {
        const std::size_t last = std::min(sentences.size(), first + kSentencesPerBatch);
        std::vector<store::WordId> ids;
        for (std::size_t i = first; i < last; ++i)
            ids.insert(ids.end(), sentences[i].words.begin(), sentences[i].words.end());
        const auto words = snapshot.Words(ids);
        for (std::size_t i = first; i < last; ++i)
            format.AppendSentence(text, sentences[i], words, sources.at(sentences[i].source).name);
        WriteOut(file, text);
    }
    format.AppendTail(text);
    WriteOut(file, text);
    // A write that fails as the buffer empties inside commit does not stop commit from replacing the old file,
    // so the buffer is emptied first.
    if (!file.flush() || !file.commit())
        throw Refusal("Cannot write the export file '" + path_ + "': " + file.errorString().toStdString());
}

}  // namespace trelk
