#pragma once

#include <functional>
#include <string_view>

#include "morvane/Formats.h"
#include "store/Records.h"

namespace morvane {

// Turns the lines of a lexicon file into candidate words, or, in format Comp, into compounds.
class LexiconParser {
public:
    using WordVisitor = std::function<void(const store::Word&)>;
    using CompoundVisitor = std::function<void(const store::Compound&)>;

    LexiconParser(LexiconFormat format, WordVisitor onWord, CompoundVisitor onCompound);

    // Throws ParseError on a line that it cannot read.
    void Read(std::string_view line);

private:
    void ReadCompound(std::string_view line);

    LexiconFormat format_;
    WordVisitor onWord_;
    CompoundVisitor onCompound_;
    store::Word word_;
};

}  // namespace morvane
