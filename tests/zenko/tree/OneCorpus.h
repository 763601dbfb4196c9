#pragma once

#include "engine/model/Corpus.h"
#include "zenko/conditions/CCorpusHolder.h"

namespace zenko::test {

// The worksheet's corpora as the tree pane asks for them: this one corpus, by its name.
class OneCorpus : public CCorpusHolder {
public:
    explicit OneCorpus(const engine::Corpus& corpus) : corpus_(corpus) {}
    engine::Corpus* GetFirstCorpus() override { return &corpus_; }
    engine::Corpus* GetNextCorpus() override { return nullptr; }
    std::vector<engine::Corpus*> GetCorpusList() override { return {&corpus_}; }
    engine::Corpus* GetCurrentCorpus() override { return &corpus_; }
    QString GetTextFilter() override { return {}; }
    ResultsetFilter GetResultsetFilter() override { return {}; }
    engine::Corpus* FindCorpus(const QString& name) override { return name == corpus_.corpusName ? &corpus_ : nullptr; }

private:
    engine::Corpus corpus_;
};

}  // namespace zenko::test
