// Reading, writing, holding and sorting worksheets of KWIC records: 100,000 records of about 27 words, drawn
// from a Zipf vocabulary, in Shift_JIS and in UTF-8.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "engine/model/KwicItem.h"
#include "engine/model/KwicItemLess.h"
#include "engine/model/WordCache.h"

namespace engine {
namespace {

constexpr int kRecords = 100000;
constexpr std::size_t kVocabulary = 30000;

// Draws `length` characters, each from `first` up to but not including `first + range`.
QString RandomText(std::mt19937& random, char16_t first, int range, int length) {
    QString text;
    for (int i = 0; i < length; ++i) text += QChar(static_cast<char16_t>(first + random() % range));
    return text;
}

// Builds the distinct words that the records draw from. A surface has one to four characters and
// its reading twice as many; the conjugation type and form are each set on about a third of the
// words, independently, so that empty properties occur too.
std::vector<KwicProperty> MakeVocabulary(std::mt19937& random) {
    const QString tags[] = {QString::fromUtf8("名詞-一般"),          QString::fromUtf8("助詞-格助詞-一般"),
                            QString::fromUtf8("動詞-自立"),          QString::fromUtf8("助動詞"),
                            QString::fromUtf8("名詞-固有名詞-地域"), QString::fromUtf8("記号-句点")};
    std::vector<KwicProperty> words(kVocabulary);
    for (KwicProperty& word : words) {
        const int length = 1 + static_cast<int>(random() % 4);
        const QString surface = RandomText(random, u'\u4e00', 2000, length);
        const QString reading = RandomText(random, u'\u30a2', 80, length * 2);
        word.SetValue(Morph, surface);
        word.SetValue(Reading, reading);
        word.SetValue(Pronunciation, reading);
        word.SetValue(Base, surface);
        word.SetValue(Pos, tags[random() % std::size(tags)]);
        if (random() % 3 == 0) word.SetValue(CType, QString::fromUtf8("五段・カ行イ音便"));
        if (random() % 3 == 0) word.SetValue(CForm, QString::fromUtf8("連用タ接続"));
    }
    return words;
}

// Zipf with exponent 1 over the vocabulary, by inverting its cumulative weights.
class Zipf {
public:
    explicit Zipf(std::size_t size) : cumulative_(size) {
        double sum = 0;
        double rank = 0;
        // Each entry becomes the running sum of 1/rank: 1, 1.5, 1.833 and so on. The sums rise
        // strictly, as the binary search in the call operator requires.
        for (double& weight : cumulative_) weight = sum += 1.0 / ++rank;
    }
    std::size_t operator()(std::mt19937& random) const {
        // With three words the target lies between 0 and 1.833. A target of 1.2 finds 1.5, the
        // first sum not below it, and so gives index 1; index 0 takes all up to 1, about 55% of
        // the draws. The target never exceeds the last sum, so the index stays within the
        // vocabulary, which must not be empty.
        const double target = std::uniform_real_distribution<double>(0, cumulative_.back())(random);
        return static_cast<std::size_t>(std::ranges::lower_bound(cumulative_, target) - cumulative_.begin());
    }

private:
    std::vector<double> cumulative_;
};

std::vector<KwicItem> MakeItems() {
    // The fixed seed gives the same records in every run. Vocabulary and records draw from this
    // one generator, so one more or one fewer draw anywhere changes all that follows.
    std::mt19937 random(7);
    const std::vector<KwicProperty> vocabulary = MakeVocabulary(random);
    const Zipf zipf(kVocabulary);
    std::vector<KwicItem> items(static_cast<std::size_t>(kRecords));
    int phrase = 1;
    const auto draw = [&](KwicPortion& portion, int count) {
        for (int i = 0; i < count; ++i) {
            // A copy, because phrase, head and relation belong to this occurrence and not to the
            // vocabulary's word.
            KwicProperty word = vocabulary[zipf(random)];
            // A new phrase begins at about one word in three. The number runs on from left context
            // through centre to right context, and starts again at 1 for the next record, so it
            // can't pass 28 and fits 16 bits.
            if (random() % 3 == 0) ++phrase;
            word.SetPhrase(static_cast<std::int16_t>(phrase));
            word.SetHead(static_cast<std::int16_t>(phrase + 1));
            word.SetRelation('D');
            portion.Words().push_back(word);
        }
    };
    int i = 0;
    for (KwicItem& item : items) {
        phrase = 1;
        draw(item.left, 12);
        // Centres alternate between one and two words, so records hold 26 or 27 words, 2,650,000
        // in all.
        draw(item.centre, 1 + i % 2);
        draw(item.right, 13);
        item.recordNumber = i;
        item.position = i * 90;
        item.target = KwicTarget::Get(QStringLiteral("corpus"));
        ++i;
    }
    return items;
}

// Made at the first call and then shared by the benchmarks, so a benchmark that needs another
// order sorts pointers and leaves the items alone.
const std::vector<KwicItem>& Items() {
    static const std::vector<KwicItem> items = MakeItems();
    return items;
}

// Gives one string for each item, in the same order and without a line end, ready for ReadLines.
std::vector<std::string> WriteLines(const std::vector<KwicItem>& items, const Encoding& encoding) {
    std::vector<std::string> lines(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        StreamWriter writer(lines[i], encoding);
        items[i].Write(writer);
    }
    return lines;
}

std::vector<KwicItem> ReadLines(const std::vector<std::string>& lines, const Encoding& encoding) {
    std::vector<KwicItem> items(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        StreamReader reader(lines[i], encoding);
        items[i].Read(reader);
    }
    return items;
}

// Counts the bytes that malloc has handed out and not got back. The process's resident size would
// not do, since freed memory often stays with the allocator.
std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

const char* EncodingName(const benchmark::State& state) {
    return state.range(0) == 0 ? "Shift_JIS" : "UTF-8";
}

// Each pass starts with no words known, as a worksheet that is opened.
void BM_ReadRecords(benchmark::State& state) {
    const Encoding encoding(EncodingName(state));
    // The text is prepared once, outside the loop, so only the reading is timed.
    const std::vector<std::string> lines = WriteLines(Items(), encoding);
    std::size_t words = 0;
    std::vector<KwicItem> items;
    for (auto _ : state) {
        state.PauseTiming();
        // Forgetting the words and destroying the last pass's items happen while the clock stands
        // still. Without the clearing, later passes would find their words already known.
        WordCache::ForThisThread().Clear();
        items.clear();
        state.ResumeTiming();
        items = ReadLines(lines, encoding);
        words = 0;
        for (const KwicItem& item : items)
            words += item.left.Words().size() + item.centre.Words().size() + item.right.Words().size();
        benchmark::DoNotOptimize(words);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.counters["words"] = static_cast<double>(words);
}

// Records as a worksheet holds them after a search: read from the engine's replies in its encoding.
const std::vector<KwicItem>& ItemsAsRead(const Encoding& encoding) {
    static std::map<std::string, std::vector<KwicItem>> read;
    // A map keeps its elements in place when another encoding is added, so references returned
    // earlier stay valid. An empty entry means that this encoding has not been read yet.
    auto& items = read[encoding.Name()];
    if (items.empty()) items = ReadLines(WriteLines(Items(), encoding), encoding);
    return items;
}

// Saving a worksheet: records read in the encoding they are written in (range 1), or made afresh (range 2).
void BM_WriteRecords(benchmark::State& state) {
    const Encoding encoding(EncodingName(state));
    const std::vector<KwicItem>& items = state.range(1) == 1 ? ItemsAsRead(encoding) : Items();
    std::size_t bytes = 0;
    // Line by line into one buffer, as a file is written.
    std::string line;
    for (auto _ : state) {
        // Starts again at zero, so the counter reports the size of one pass and not of all of
        // them.
        bytes = 0;
        for (const KwicItem& item : items) {
            // Clearing normally keeps the string's capacity, so after the first few records the
            // buffer seldom has to grow.
            line.clear();
            StreamWriter writer(line, encoding);
            item.Write(writer).Put('\n');
            bytes += line.size();
            benchmark::DoNotOptimize(line.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.counters["bytes"] = static_cast<double>(bytes);
}

// What the items hold beyond the distinct values: the heap with the items, less the heap once they are gone and
// only the table of distinct words remains.
void BM_BytesPerWord(benchmark::State& state) {
    const Encoding encoding(EncodingName(state));
    const std::vector<std::string> lines = WriteLines(Items(), encoding);
    double perWord = 0;
    for (auto _ : state) {
        WordCache::ForThisThread().Clear();
        // Held by pointer so that the items can be destroyed at a chosen moment, between the two
        // heap readings.
        auto items = std::make_unique<std::vector<KwicItem>>(ReadLines(lines, encoding));
        std::size_t words = 0;
        for (const KwicItem& item : *items) {
            words += item.left.Words().size() + item.centre.Words().size() + item.right.Words().size();
        }
        // The order matters: the first reading includes items and word table, the second only what
        // outlives the items. A difference of 26.5 million bytes over 2,650,000 words would give
        // 10 bytes per word.
        const std::size_t withItems = HeapInUse();
        items.reset();
        const std::size_t distinctOnly = HeapInUse();
        perWord = static_cast<double>(withItems - distinctOnly) / static_cast<double>(words);
    }
    state.counters["bytes_per_word"] = perWord;
    state.counters["distinct_words"] = static_cast<double>(WordCache::ForThisThread().Size());
}

void BM_SortByRightContext(benchmark::State& state) {
    std::vector<const KwicItem*> unsorted;
    for (const KwicItem& item : Items()) unsorted.push_back(&item);
    // The records are shuffled with a fixed seed, so each run sorts the same disorder.
    std::shuffle(unsorted.begin(), unsorted.end(), std::mt19937(3));
    const KwicItemLess less({KwicSortOrder::Right, Morph, Pos});
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass sorts a fresh copy of the shuffled pointers, made off the clock. Sorting in
        // place would hand the second pass a list already in order.
        std::vector<const KwicItem*> sorted = unsorted;
        state.ResumeTiming();
        less.Sort(sorted);
        benchmark::DoNotOptimize(sorted.data());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

BENCHMARK(BM_ReadRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// Four runs: each of the two encodings with records read in it and with records made afresh.
BENCHMARK(BM_WriteRecords)->ArgsProduct({{0, 1}, {1, 2}})->Unit(benchmark::kMillisecond);
// One pass is enough, as the result is a memory figure and not a time.
BENCHMARK(BM_BytesPerWord)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByRightContext)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
