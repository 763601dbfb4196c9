/*
 * Scores how strongly words are tied to a node word. Count first checks the corpus and fixes the
 * node, then Gather counts the words in the window around each hit. The frequency source next
 * supplies each row's count in the whole corpus and, where it can, the corpus size. Score runs
 * last, because every formula needs those numbers; if they are incomplete the rows keep their
 * counts without scores.
 */
#include "zenko/collocation/CollocationCounterMI.h"

#include <cmath>

#include "engine/model/Corpus.h"
#include "platform/Positions.h"
#include "zenko/collocation/EntryCache.h"
#include "zenko/collocation/FrequencySource.h"

namespace zenko {
namespace {

constexpr char kUnmatchedCorpus[] = "Selection contains unmatched corpus.  Check current corpus setting.";

double Log2(double x) {
    return std::log10(x) / std::log10(2.0);
}

QString Unwrapped(const QString& value) {
    if (value.startsWith(QStringLiteral("<<")) && value.endsWith(QStringLiteral(">>")) && value.size() >= 4) {
        return value.mid(2, value.size() - 4);
    }
    return value;
}

// std::get throws when the cell holds another type, so this suits Fnc and Fc but not the cells
// that Score fills with real numbers.
std::int32_t& IntCell(CollocationCells& cells, int cell) {
    return std::get<std::int32_t>(cells[platform::ToIndex(cell)]);
}

}  // namespace

QString CollocationCounterMI::GetColumnName(int column) const {
    static const char* const kNames[] = {"Fn,c",          "Fc",     "MI Score", "MI3 Score", "Dice Score",
                                         "Log-log Score", "Z Score"};
    return column >= 0 && column < CellCount ? QString::fromLatin1(kNames[column]) : QString();
}

int CollocationCounterMI::GetColumnType(int column) const {
    return column == Fnc || column == Fc ? CountColumn : RealColumn;
}

// With fnc 8, fc 16, fn 32, n 1024 and s 4, the product fc * fn * s is 2048. MI is then log2(8192
// / 2048) = 2, MI3 is log2(256) = 8, Dice is 16 / 48 = 0.33 and log-log is 3 * 2 = 6. For Z, the
// expected count is 2048 / 992, about 2.06, which gives about 4.16.
CollocationCounterMI::Scores CollocationCounterMI::Compute(double fnc, double fc, double fn, double n, double s) {
    const double p = 1.0 / (n - fn);
    const double mi = Log2(fnc * n / (fc * fn * s));
    const double expected = fc * p * fn * s;
    return {mi, Log2(fnc * fnc * fnc * n / (fc * fn * s)), 2.0 * fnc / (fc + fn), Log2(fnc) * mi,
            (fnc - expected) / std::sqrt(expected * (1.0 - fc * p))};
}

// Only selected attributes are wrapped; the others stay "*". With just the morph selected, "run"
// becomes "<<run>>", which Unwrapped reverses before the engine is asked.
CollocateKey CollocationCounterMI::NodeKey(const engine::KwicProperty& word) const {
    CollocateKey key = MakeKey(word, Attributes());
    for (std::size_t slot = 0; slot < key.size(); ++slot) {
        if (Attributes()[slot]) key[slot] = QStringLiteral("<<%1>>").arg(key[slot]);
    }
    return key;
}

void CollocationCounterMI::Count() {
    if (Items().empty()) return;
    const engine::KwicItem& first = *Items().front();
    // This has to come before Gather, which reads the corpus name through the pointer.
    if (!CurrentCorpus()) {
        Message(QStringLiteral("%1\n  current corpus = NULL\n  KWIC = %2")
                    .arg(QString::fromLatin1(kUnmatchedCorpus), first.GetTargetName()));
        results_.Clear();
        return;
    }
    // A first item without a centre word gives no node, and no score could be computed.
    if (first.centre.Words().empty()) {
        Message(QStringLiteral("Cannot calculate score"));
        return;
    }
    // Kept for Score, which looks up the node's row by this key.
    node_ = NodeKey(first.centre.Words().front());
    if (!Gather()) return;
    if (results_.Empty()) Message(QStringLiteral("Warning; corpus size is 0."));
    // Without a source the table still shows the window counts, but no corpus frequencies or
    // scores.
    if (!source_) return;

    // Row, query and answer are matched by position alone, so no row may be added or removed until
    // the frequencies are stored.
    const auto& rows = results_.Ordered();
    std::vector<FrequencySource::Query> queries;
    queries.reserve(rows.size());
    for (const auto* row : rows) {
        FrequencySource::Query query;
        for (std::size_t slot = 0; slot < row->first.size(); ++slot) {
            // Unselected attributes are left out of the query, so the engine is not asked for a
            // literal "*".
            if (Attributes()[slot]) query.emplace_back(engine::AttributeNames()[slot], Unwrapped(row->first[slot]));
        }
        queries.push_back(std::move(query));
    }
    const std::size_t total = queries.size();
    const auto answer = source_->Ask(*CurrentCorpus(), queries, [&](int done) {
        Progress(QStringLiteral("Counting frequency: %1 of %2 done.").arg(done).arg(total));
    });
    for (const QString& problem : answer.problems) Message(problem);
    // If the answer brings no size, the one set earlier through SetCorpusSize stays in use.
    if (answer.corpusSize) SetCorpusSize(*answer.corpusSize);
    // A partial answer still fills the rows it covers.
    for (std::size_t i = 0; i < answer.frequencies.size() && i < rows.size(); ++i) {
        IntCell(rows[i]->second, Fc) = static_cast<std::int32_t>(answer.frequencies[i]);
    }
    if (answer.timedOut || answer.frequencies.size() < rows.size()) {
        if (answer.timedOut) Message(QStringLiteral("Command Execution Failed: Z"));
        return;
    }
    Score();
}

bool CollocationCounterMI::Gather() {
    const QString corpus = CurrentCorpus()->corpusName;
    const int left = Params().windowLeft;
    const int right = Params().windowRight;
    EntryCache entries(results_, Attributes(), CellCount);
    for (const engine::KwicItem* item : Items()) {
        // One foreign item discards the whole table, including the rows already counted from
        // earlier items.
        if (item->GetTargetName() != corpus) {
            Message(QStringLiteral("%1\n  current corpus = %2\n  KWIC data = %3")
                        .arg(QString::fromLatin1(kUnmatchedCorpus), corpus, item->GetTargetName()));
            results_.Clear();
            return false;
        }
        const auto& before = item->left.Words();
        // The left side is read backwards from the word next to the centre: for the words a b c
        // and a width of 2, c and then b are counted. The distance starts at 1 because the last
        // word is at size() - 1.
        for (std::size_t d = 1; d <= Reach(left, before.size()); ++d) {
            IntCell(entries.Entry(before[before.size() - d]), Fnc)++;
        }
        if (!item->centre.Words().empty()) {
            // The wrapped key goes straight to results_, while the cache is handed plain words.
            // Each item counts under its own first centre word, which need not be the one in
            // node_.
            IntCell(results_.Entry(NodeKey(item->centre.Words().front()), CellCount), Fnc)++;
        }
        const auto& after = item->right.Words();
        for (std::size_t d = 0; d < Reach(right, after.size()); ++d) IntCell(entries.Entry(after[d]), Fnc)++;
    }
    return true;
}

void CollocationCounterMI::Score() {
    // The node's row must exist and reach as far as Fc before that cell can be read.
    CollocationCells* node = results_.Find(node_);
    if (!node || node->size() < 2) {
        Message(QStringLiteral("Cannot calculate score"));
        return;
    }
    // This is the node's frequency in the whole corpus, not the number of hits, which is in its
    // Fnc cell.
    const double fn = IntCell(*node, Fc);
    const double n = static_cast<double>(CorpusSize());
    // The window size counts both sides: 5 left and 5 right give 10.
    const double s = Params().windowLeft + Params().windowRight;
    // The node's own row is among these and is scored by the same formulas.
    for (auto* row : results_.Ordered()) {
        CollocationCells& cells = row->second;
        const Scores scores = Compute(IntCell(cells, Fnc), IntCell(cells, Fc), fn, n, s);
        cells[MI] = scores.mi;
        cells[MI3] = scores.mi3;
        cells[Dice] = scores.dice;
        cells[LogLog] = scores.logLog;
        cells[Z] = scores.z;
    }
}

}  // namespace zenko
