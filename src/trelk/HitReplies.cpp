/*
 * Sends query results as reply lines. SendHits takes the hits the filter keeps, writes their
 * number and the total on an N line, then an R line for each from a sentence record that
 * consecutive hits in one sentence share. When hits were found in one reading and are shown in
 * another, marks are set on the found record and carried over by overlap. The first SendWordCounts
 * tallies hits by word id and hands the tally to the second, which merges words that look alike
 * and sorts them.
 */
#include "trelk/HitReplies.h"

#include <algorithm>
#include <unordered_map>

#include "trelk/CompoundView.h"
#include "trelk/RecordSentences.h"
#include "trelk/ResultFilter.h"

namespace trelk {

namespace {

// Carries what `mark` set on the words of one reading over to the words of another that overlap them.
void CarryMarks(const CorpusData& found, const RecordSentence& from, const CorpusData& shown, RecordSentence& to) {
    for (std::uint32_t i = 0; i < from.words.size(); ++i) {
        const RecordWord& word = from.words[i];
        if (!(word.flags & kConditionFlag) && word.third == 0) continue;
        // The word goes in as a one-word hit, and back comes the span of shown words that overlap
        // it.
        const Hit there = Reread(found, shown, {from.id, i, i + 1});
        for (std::uint32_t k = there.begin; k < there.end; ++k) {
            // Several found words can overlap one shown word: their condition flags add up, while
            // a later nonzero `third` replaces an earlier one.
            to.words[k].flags |= word.flags & kConditionFlag;
            if (word.third != 0) to.words[k].third = word.third;
        }
    }
}

}  // namespace

void SendHits(ReplyStream& out, OpenCorpus& corpus, const CorpusData& found, const CorpusData& shown,
              ResultFilter& hits, const HitMarker& mark) {
    const std::vector<Hit> sent = hits.Take();
    out.Line('N', "(" + std::to_string(sent.size()) + " " + std::to_string(hits.Total()) + ")");
    RecordWriter& records = corpus.Records(shown);
    RecordSentence sentence;
    RecordSentence foundSentence;
    RecordSentence marked;
    for (const Hit& hit : sent) {
        // An empty record means that no sentence has been built yet, so its id must not be
        // compared.
        if (sentence.words.empty() || sentence.id != hit.sentence) {
            sentence = MakeRecordSentence(shown, hit.sentence, corpus.Charset());
            if (&found != &shown && mark) foundSentence = MakeRecordSentence(found, hit.sentence, corpus.Charset());
        }
        const RecordSentence* record = &sentence;
        if (mark && &found == &shown) {
            // The mark goes on a copy, or it would still show on the next hit in the same
            // sentence.
            marked = sentence;
            mark(hit, marked);
            record = &marked;
        } else if (mark) {
            RecordSentence foundMarked = foundSentence;
            mark(hit, foundMarked);
            marked = sentence;
            CarryMarks(found, foundMarked, shown, marked);
            record = &marked;
        }
        const Hit centre = Reread(found, shown, hit);
        std::string& line = out.BeginLine('R');
        records.AppendRecord(line, corpus.Name(), shown.Sources().at(record->source), *record, centre.begin,
                             centre.end);
        out.EndLine();
    }
}

void SendWordCounts(ReplyStream& out, OpenCorpus& corpus, const CorpusData& data, ResultFilter& hits) {
    std::vector<std::uint64_t> counts(data.Lexicon().size(), 0);
    // Counts just the word at `begin`, whatever the hit's length: with a sentence starting at 100
    // and `begin` 3, the word at 103.
    for (const Hit& hit : hits.Take()) ++counts[data.Words()[data.Sentences()[hit.sentence].first + hit.begin]];
    SendWordCounts(out, corpus, data, counts);
}

void SendWordCounts(ReplyStream& out, OpenCorpus& corpus, const CorpusData& data,
                    const std::vector<std::uint64_t>& counts) {
    // Words that differ only in what the encoding cannot carry look the same to the user: they are one line, and
    // the ranks of the received words both group them and order equal counts, so no string is compared here.
    const auto& received = data.Received(corpus.Charset());
    const auto& ranks = data.ReceivedRanks(corpus.Charset());
    std::vector<std::uint64_t> byRank(ranks.size(), 0);
    std::vector<std::uint32_t> wordOfRank(ranks.size(), 0);
    for (std::size_t id = 0; id < counts.size(); ++id) {
        if (counts[id] == 0) continue;
        byRank[ranks[id]] += counts[id];
        // Whichever id of a rank comes last stands for the group. If ids 4 and 9 share rank 2 with
        // counts 3 and 5, rank 2 gets count 8 and is written as word 9.
        wordOfRank[ranks[id]] = static_cast<std::uint32_t>(id);
    }
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
    for (std::uint32_t rank = 0; rank < byRank.size(); ++rank) {
        if (byRank[rank] > 0) order.emplace_back(byRank[rank], rank);
    }
    // Most frequent first, and equal counts in the order of the words.
    std::ranges::sort(order, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    const RecordWriter& records = corpus.Records(data.Info().loadId);
    for (const auto& [count, rank] : order) {
        const WordView word = received[wordOfRank[rank]];
        std::string& line = out.BeginLine('L');
        line += '(';
        for (std::size_t a = 0; a < word.size(); ++a) {
            if (a > 0) line += ' ';
            records.AppendString(line, word[a]);
        }
        line += ") " + std::to_string(count);
        out.EndLine();
    }
}

}  // namespace trelk
