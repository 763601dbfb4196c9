/*
 * Keeps the corpora by name, together with the names whose latest opening failed. Open records its
 * outcome in the state that Named and LastOpened consult before they hand out a corpus. A corpus
 * whose reopening fails stays in the map, so being found there does not mean that it is usable.
 */
#include "trelk/OpenCorpora.h"

#include "trelk/Arguments.h"
#include "trelk/Refusal.h"

namespace trelk {

void OpenCorpora::Open(const std::string& name, store::Account account, store::Charset charset,
                       const engine::Encoding& encoding) {
    lastOpened_ = name;
    lastOpenFailed_ = true;
    // Marked as failed before the work begins, so that an exception from any later step leaves the
    // mark standing.
    failed_.insert(name);
    auto& corpus = corpora_[name];
    if (corpus) {
        corpus->Reopen(std::move(account), charset, encoding);
    } else {
        corpus = std::make_unique<OpenCorpus>(name, std::move(account), charset, encoding);
    }
    // The empty work still makes the connection and the snapshot, so a bad account fails here.
    corpus->WithSnapshot([](store::Snapshot&) {});
    failed_.erase(name);
    lastOpenFailed_ = false;
}

OpenCorpus* OpenCorpora::Named(Arguments& arguments, bool silentIfFailed) {
    arguments.Open();
    const std::string name = arguments.String();
    if (failed_.contains(name)) {
        if (silentIfFailed) return nullptr;
        throw Refusal("The corpus '" + name + "' could not be opened");
    }
    const auto found = corpora_.find(name);
    if (found == corpora_.end()) throw Refusal("The corpus '" + name + "' has not been opened");
    return found->second.get();
}

OpenCorpus& OpenCorpora::LastOpened() {
    if (lastOpened_.empty()) throw Refusal("No corpus has been opened");
    if (lastOpenFailed_) throw Refusal("The corpus '" + lastOpened_ + "' could not be opened");
    return *corpora_.at(lastOpened_);
}

void OpenCorpora::KeepImages() {
    for (auto& [name, corpus] : corpora_) corpus->KeepImage();
}

}  // namespace trelk
