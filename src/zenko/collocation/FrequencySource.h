#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Corpus;
}

namespace zenko {

// Where the association scores learn how often words occur in the whole corpus: the engine, in the program.
class FrequencySource {
public:
    // The attribute names and values that one word must have.
    using Query = std::vector<std::pair<QString, QString>>;

    struct Answer {
        std::optional<long long> corpusSize;
        // One per query, in order; fewer when the source gave up.
        std::vector<long long> frequencies;
        // Why the source gave up, or why an answer could not be read; empty when all is well.
        QStringList problems;
        bool timedOut = false;
    };

    virtual ~FrequencySource() = default;
    // Asks for the corpus size and the frequency of every query; `answered` hears each answer as it comes.
    virtual Answer Ask(const engine::Corpus& corpus, const std::vector<Query>& queries,
                       const std::function<void(int done)>& answered) = 0;
};

}  // namespace zenko
