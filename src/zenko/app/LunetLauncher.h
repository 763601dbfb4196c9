#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class Corpus;
class Encoding;
class KwicItem;
}  // namespace engine

class QWidget;

namespace zenko {

// Starts the tag editor on the span that selected hits share: from the first hit's left context and its centre
// on, as far as every other hit has the same words, each at its own position.
class LunetLauncher {
public:
    using FindCorpus = std::function<const engine::Corpus*(const QString& name)>;

    // The begin and end byte positions of each hit's part of the shared span, in list order.
    static std::vector<std::pair<long long, long long>> SharedSpans(const std::vector<const engine::KwicItem*>& items,
                                                                    const engine::Encoding& encoding);
    // The definition file, the count and the pairs, as the editor reads them.
    static QStringList Arguments(const QString& definitionPath,
                                 const std::vector<std::pair<long long, long long>>& spans);

    // Tells the user, and starts nothing, when the hits are not all of one corpus of the search bar.
    static bool Launch(const std::vector<const engine::KwicItem*>& items, const FindCorpus& findCorpus, QWidget* parent,
                       const QString& program = QStringLiteral("Lunet.exe"));
};

}  // namespace zenko
