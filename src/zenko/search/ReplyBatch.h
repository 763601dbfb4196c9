#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/model/KwicItem.h"

namespace zenko {

// What the engine answered, parsed on the console's reader thread and handed to the main thread in one piece.
// Events keep the order of the lines; consecutive records share one Items event.
namespace reply {

enum class AnswerKind { Search, Context, Sentences, Open, WordStructure, WordCount, Export, TreeStore };

struct CorpusSize {
    long long nc = 0, nd = 0;
};
struct HitCount {
    long long records = 0, hits = 0;
};
struct Items {
    std::vector<std::unique_ptr<engine::KwicItem>> items;
    int lastRecordNumber = 0;
};
struct Info {
    QString text;
};
struct Context {
    std::array<QString, 5> texts;
};
// The end of one corpus's answer (its "E" line).
struct End {
    AnswerKind kind = AnswerKind::Search;
    // No answer is awaited after this one. Told here, since the reader may have read further answers by the time
    // this batch is applied.
    bool last = false;
    // For an answer counted in "y" and "n" lines: whether every one was "y".
    bool accepted = true;
    // The number its sender gave the request.
    std::uint64_t ticket = 0;
};
// One word-count row ("L"): the seven key values and the count.
struct WordCountRow {
    std::array<QString, 7> values;
    long long count = 0;
};
// A box for the user: a command the engine refused, or a reply that did not parse.
struct Message {
    QString text;
};

// A word structure line, in the engine encoding as it came, for the word structure viewer.
struct WordStructure {
    std::string line;
};

using Event = std::variant<CorpusSize, HitCount, Items, Info, Context, End, Message, WordStructure, WordCountRow>;

}  // namespace reply

using ReplyBatch = std::vector<reply::Event>;

}  // namespace zenko
