#pragma once

#include <string>
#include <vector>

#include "trelk/CorpusData.h"
#include "trelk/ExportFormat.h"

namespace trelk {

// A K command while its positions come in: the sentence of each position, once, in order of first mention.
class Export {
public:
    Export(std::string corpus, std::string path, ExportFormat::Kind kind)
        : corpus_(std::move(corpus)), path_(std::move(path)), kind_(kind) {}

    const std::string& Corpus() const { return corpus_; }

    void Add(std::uint32_t position) { positions_.push_back(position); }
    // Writes the file from the corpus in memory, and replaces the old one only once it is complete. Throws Refusal,
    // leaving any old file as it was.
    void Write(const CorpusData& data, store::Charset charset) const;

private:
    class SentenceMaker;

    std::vector<std::uint32_t> SentenceIds(const CorpusData& data, store::Charset charset) const;

    std::string corpus_;
    std::string path_;
    ExportFormat::Kind kind_;
    std::vector<std::uint32_t> positions_;
};

}  // namespace trelk
