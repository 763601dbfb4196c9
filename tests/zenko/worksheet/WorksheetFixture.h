#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/model/KwicItem.h"
#include "zenko/conditions/CCorpusHolder.h"

namespace zenko::test {

// A word record with the given values; an empty pos gives a word with nothing but its morph. The numbers are
// the flags, the phrase, the pen that underlines the phrase, and the head.
inline std::string Word(const std::string& morph, const std::string& pos = "N", int phrase = 0, int pen = 0) {
    return "(\"" + morph + "\" \"\" \"\" \"\" \"" + pos + "\" \"\" \"\" 0 " + std::to_string(phrase) + " " +
           std::to_string(pen) + " 0 ) ";
}

inline std::string Record(int id, const std::string& target, int position, const std::string& left,
                          const std::string& centre, const std::string& right, const std::string& bib = "b") {
    return "(" + std::to_string(id) + " \"" + target + "\" " + std::to_string(position) + " (" + left + ") (" + centre +
           ") (" + right + ") \"" + bib + "\" )";
}

inline std::unique_ptr<engine::KwicItem> Item(const std::string& record) {
    auto item = std::make_unique<engine::KwicItem>();
    engine::StreamReader reader(record, engine::Encoding("ShiftJIS"));
    item->Read(reader);
    return item;
}

// Items with centres "c0", "c1", ... and record numbers 100, 101, ...
inline std::vector<std::unique_ptr<engine::KwicItem>> Items(int count, const std::string& target = "corpus") {
    std::vector<std::unique_ptr<engine::KwicItem>> items;
    for (int i = 0; i < count; ++i) {
        items.push_back(Item(
            Record(100 + i, target, 10 * i, Word("l" + std::to_string(i)), Word("c" + std::to_string(i)), Word("r"))));
    }
    return items;
}

// The corpus page's answers, for the worksheet's side of the interface.
class Corpora : public CCorpusHolder {
public:
    engine::Corpus* GetFirstCorpus() override { return current; }
    engine::Corpus* GetNextCorpus() override { return nullptr; }
    std::vector<engine::Corpus*> GetCorpusList() override { return {current}; }
    engine::Corpus* GetCurrentCorpus() override { return current; }
    QString GetTextFilter() override { return {}; }
    ResultsetFilter GetResultsetFilter() override { return {}; }
    engine::Corpus* FindCorpus(const QString& name) override {
        return current && current->corpusName == name ? current : nullptr;
    }
    engine::Corpus* current = nullptr;
};

}  // namespace zenko::test
