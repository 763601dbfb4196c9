#pragma once

#include <string>
#include <vector>

namespace vetrix::testing {

// A word of a record: its morph, phrase, head and label; pos "名詞" unless it is a boundary word.
struct W {
    const char* morph;
    int phrase;
    int head;
    char label = ' ';
    const char* pos = "名詞";
};

// The word group as the engine sends it.
inline std::string Word(const W& w) {
    std::string text = "(\"" + std::string(w.morph) + "\" \"\" \"\" \"\" \"" + w.pos + "\" \"\" \"\" 0 " +
                       std::to_string(w.phrase) + " 0 " + std::to_string(w.head);
    if (w.label != ' ') text += std::string("=") + w.label;
    return text + " )";
}

// A record of one hit with BOS and EOS around the words, all in the centre, in UTF-8.
inline std::string Record(const std::vector<W>& words, int start = 100) {
    std::string text = "(7 \"corpus\" " + std::to_string(start) + " (";
    text += Word({"BOS", 0, 0, ' ', "BOS/EOS"});
    text += ")(";
    for (const W& w : words) text += Word(w) + " ";
    text += ")(";
    text += Word({"EOS", 0, 0, ' ', "BOS/EOS"});
    return text + ") \"bib\")";
}

// Four one-word phrases, 1→2, 2→3, 3→4, with 4 the root.
inline std::string Chain() {
    return Record({{"a", 1, 2, 'D'}, {"b", 2, 3, 'D'}, {"c", 3, 4, 'D'}, {"d", 4, 0}});
}

}  // namespace vetrix::testing
