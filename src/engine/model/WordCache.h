#pragma once

#include <QSharedDataPointer>

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/model/WordValues.h"

namespace engine {

// The words already read on this thread, by the bytes that carried their seven values, so that a word read again
// costs a lookup and shares the values read the first time. Each thread has its own table (the console's reader
// parses replies, the main thread worksheets), so none needs a lock; the values it hands out are shared safely
// across threads. It forgets everything when the encoding changes or when it holds kMaxWords words.
class WordCache {
public:
    static constexpr std::size_t kMaxWords = 1 << 18;

    static WordCache& ForThisThread();

    // The values that these bytes gave before in that encoding, or null.
    const QSharedDataPointer<WordValues>* Find(std::string_view encoding, std::string_view bytes);
    void Add(std::string_view bytes, const QSharedDataPointer<WordValues>& values);
    void Clear() { words_.clear(); }
    std::size_t Size() const { return words_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>()(bytes); }
    };

    std::string encoding_;
    std::unordered_map<std::string, QSharedDataPointer<WordValues>, Hash, std::equal_to<>> words_;
};

}  // namespace engine
