#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "trelk/OpenCorpus.h"

namespace trelk {

class Arguments;

// The corpora that O lines have opened, by name, and those whose latest O failed.
class OpenCorpora {
public:
    // Opens the corpus, or takes the new account and encoding for one already open, and reaches its database once.
    // Throws what the database throws, and the corpus then counts as failed until an O opens it.
    void Open(const std::string& name, store::Account account, store::Charset charset,
              const engine::Encoding& encoding);

    // The corpus that the arguments name, which an O must have opened. Silent commands get null for one whose O
    // failed; others get a Refusal.
    OpenCorpus* Named(Arguments& arguments, bool silentIfFailed = false);
    // The corpus that the latest O named; a Refusal when there was none or it failed.
    OpenCorpus& LastOpened();
    OpenCorpus& At(const std::string& name) { return *corpora_.at(name); }
    // Keeps as images the corpora that the last command read from the database.
    void KeepImages();

private:
    std::map<std::string, std::unique_ptr<OpenCorpus>> corpora_;
    std::set<std::string> failed_;
    std::string lastOpened_;
    bool lastOpenFailed_ = false;
};

}  // namespace trelk
