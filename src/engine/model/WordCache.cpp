#include "engine/model/WordCache.h"

namespace engine {

WordCache& WordCache::ForThisThread() {
    thread_local WordCache cache;
    return cache;
}

const QSharedDataPointer<WordValues>* WordCache::Find(std::string_view encoding, std::string_view bytes) {
    if (encoding != encoding_) {
        words_.clear();
        encoding_ = encoding;
        return nullptr;
    }
    const auto found = words_.find(bytes);
    return found == words_.end() ? nullptr : &found->second;
}

void WordCache::Add(std::string_view bytes, const QSharedDataPointer<WordValues>& values) {
    if (words_.size() >= kMaxWords) words_.clear();
    words_.emplace(std::string(bytes), values);
}

}  // namespace engine
