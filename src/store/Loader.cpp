/*
 * Fills the staging tables of a new corpus and publishes them at the end. Sentences are streamed
 * to the server as they come, while tallies, sources and totals gather in memory, so the tables
 * that depend on them wait for Commit. A source must be begun before the first sentence.
 * AddSentence packs and counts a sentence before it adds the row, so one that either step refuses
 * leaves no row behind.
 */
#include "store/Loader.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <random>
#include <thread>

#include "store/LexiconWriter.h"
#include "store/Schema.h"

namespace store {
namespace {

using schema::kLoading;

constexpr WordId kLexiconConnections = 4;
// Below this, more connections cost more than they save.
constexpr WordId kWordsPerConnection = 20'000;

std::unique_ptr<Connection> Connect(const std::optional<Account>& account, const std::string& database) {
    return account ? std::make_unique<Connection>(*account, database) : nullptr;
}

std::uint64_t NewLoadId() {
    std::random_device device;
    // The range starts at 1, so a load never draws 0, the value of an unset loadId.
    return std::uniform_int_distribution<std::uint64_t>(1)(device);
}

}  // namespace

// The fields' order in the class matters: staging_ is built before connection.Database() is read
// for the helper, and the helper exists before sentences_ takes its pointer.
Loader::Loader(Connection& connection, const std::string& database, const Options& options)
    : connection_(connection),
      staging_(connection, database, options.ifExists),
      maxTextLength_(options.maxTextLength),
      account_(options.account),
      sentenceHelper_(Connect(options.account, connection.Database())),
      info_{.loadId = NewLoadId(), .spacing = options.spacing},
      sentences_(connection, kLoading, "sentences", sentenceHelper_.get()),
      landmarks_(connection, kLoading, "landmarks"),
      structures_(connection, kLoading, "structures") {}

void Loader::BeginSource(const std::string& name) {
    sources_.push_back({static_cast<std::uint32_t>(sources_.size()), name, info_.sentenceCount});
}

void Loader::AddSentence(const Sentence& sentence) {
    // With no source begun, the index wraps round and at() throws std::out_of_range.
    Source& source = sources_.at(sources_.size() - 1);
    const std::uint32_t id = info_.sentenceCount;
    // Copied before Count moves textLength on to the end of this sentence.
    const ByteCounts start = info_.textLength;
    Pack(sentence, packed_);
    Count(sentence.words);
    ++source.sentenceCount;
    sentences_.Add(id, source.id, start, packed_.words, packed_.openings, packed_.links);
    if (id % schema::kSentencesPerLandmark != 0) return;
    for (const Charset charset : kCharsets) landmarks_.Add(charset, start[charset], id);
}

void Loader::Commit() {
    sentences_.Flush();
    // Waits for the helper's last rows, and throws their failure.
    if (sentenceHelper_) sentenceHelper_->Execute("DO 0");
    landmarks_.Flush();
    structures_.Flush();
    WriteLexicon();
    WriteSmallTables();
    staging_.Publish();
}

// Numbers the nodes parent first, and the numbers run on from one compound to the next. A compound
// of two words gives the pairs of number and depth (0,0), (1,1), (2,1), from which the tree can be
// rebuilt; depth 0 starts a new one.
void Loader::AddNode(const Compound& node, std::uint32_t depth) {
    structures_.Add(nodeCount_++, depth, node.word);
    for (const Compound& child : node.children) AddNode(child, depth + 1);
}

void Loader::Count(const std::vector<WordId>& words) {
    // Only a word's first occurrence finds a frequency of 0, so the words 5, 6, 5 add 2 to a fresh
    // count.
    for (const WordId id : words) info_.distinctWordCount += vocabulary_.TallyOf(id).frequency++ == 0;
    for (const Charset charset : kCharsets) {
        // A sentence takes one position more than its words: words of 3 and 4 bytes move the end
        // on by 8. The sum has 64 bits so that it cannot wrap before the comparison.
        std::uint64_t end = std::uint64_t{info_.textLength[charset]} + 1;
        for (const WordId id : words) end += vocabulary_.TallyOf(id).length[charset];
        if (end > maxTextLength_)
            throw TooLarge("The text is too long for 32-bit positions; divide it into several corpora");
        info_.textLength[charset] = static_cast<std::uint32_t>(end);
    }
    ++info_.sentenceCount;
    info_.wordCount += words.size();
    longestSentence_ = std::max(longestSentence_, words.size());
}

void Loader::WriteLexicon() {
    info_.lexiconSize = vocabulary_.Size();
    // 50,000 words give 2 parts and a share of 25,001: this thread writes ids 0 to 25,000, and one
    // helper the rest. The 1 added to the share makes up for the division's remainder.
    const WordId parts =
        account_ ? std::clamp<WordId>(info_.lexiconSize / kWordsPerConnection, 1, kLexiconConnections) : 1;
    const WordId share = info_.lexiconSize / parts + 1;
    std::mutex mutex;
    std::exception_ptr failure;
    {
        // Declared after the mutex and the failure, which the threads use. Leaving the block joins
        // them, even when this thread's own part throws, so `failure` can then be read without the
        // lock.
        std::vector<std::jthread> helpers;
        for (WordId part = 1; part < parts; ++part) {
            helpers.emplace_back([&, part] {
                try {
                    Connection helper(*account_, connection_.Database());
                    WriteLexicon(helper, part * share, std::min(info_.lexiconSize, (part + 1) * share));
                } catch (...) {
                    // An exception that left the thread would end the process, so the first one is
                    // kept and thrown again after the join.
                    const std::lock_guard lock(mutex);
                    if (!failure) failure = std::current_exception();
                }
            });
        }
        WriteLexicon(connection_, 0, std::min(info_.lexiconSize, share));
    }
    if (failure) std::rethrow_exception(failure);
}

void Loader::WriteLexicon(Connection& connection, WordId from, WordId to) const {
    LexiconWriter lexicon(connection, kLoading);
    for (WordId id = from; id < to; ++id) {
        // The boundary words stand in no sentence's list and have no tally of their own; each
        // occurs once per sentence.
        lexicon.Add(id, vocabulary_.WordOf(id), id <= kEos ? info_.sentenceCount : vocabulary_.TallyOf(id).frequency);
    }
    lexicon.Flush();
    // Waits for the last rows, and throws their failure.
    connection.Execute("DO 0");
}

void Loader::WriteSmallTables() {
    Inserter sources(connection_, kLoading, "sources");
    for (const Source& source : sources_)
        sources.Add(source.id, source.name, source.firstSentence, source.sentenceCount);
    sources.Flush();

    Inserter ordinals(connection_, kLoading, "ordinals");
    // For a longest sentence of 5 words this writes 0 to 6, enough for the words and a boundary
    // word at either end.
    for (std::size_t n = 0; n <= longestSentence_ + 1; ++n) ordinals.Add(n);
    ordinals.Flush();

    Inserter corpus(connection_, kLoading, "corpus");
    corpus.Add(schema::kVersion, info_.loadId, info_.revision, static_cast<std::uint64_t>(info_.spacing),
               info_.sentenceCount, info_.wordCount, info_.distinctWordCount, info_.lexiconSize, info_.textLength);
    corpus.Flush();
}

}  // namespace store
