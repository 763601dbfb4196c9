#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Encoding.h"
#include "trelk/RecordWord.h"

namespace trelk {

// Writes words and KWIC item records in the engine encoding. Keeps each word's seven quoted values once they are
// written, since a frequent word is sent many times: a writer serves one load of one corpus, in which an id keeps
// its word. The values stand run together in one pool, with eight bytes a word id for where: a string a word id
// would cost thirty-two bytes each, and an allocation for most.
class RecordWriter {
public:
    explicit RecordWriter(engine::Encoding encoding) : encoding_(std::move(encoding)) {}

    const engine::Encoding& Encoding() const { return encoding_; }

    // A list-format string of a UTF-8 text, between double quotes.
    void AppendString(std::string& out, std::string_view utf8) const;
    void AppendWord(std::string& out, const RecordWord& word);
    // The record of a hit whose centre is the words from `begin` to `end`, without the letter.
    void AppendRecord(std::string& out, const std::string& corpus, std::string_view bibliography,
                      const RecordSentence& sentence, std::size_t begin, std::size_t end);

private:
    struct Quoted {
        std::uint32_t begin = 0;
        std::uint32_t size = 0;  // 0 until written: seven quoted values take at least fourteen bytes
    };

    std::string_view QuotedValues(const RecordWord& word);

    engine::Encoding encoding_;
    std::vector<Quoted> quoted_;
    std::string pool_;
    std::string scratch_;
};

// The first character of a label as a record may carry it, or a blank.
char RelationOf(const std::string& label);

}  // namespace trelk
