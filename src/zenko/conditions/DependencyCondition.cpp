/*
 * Keeps the separators and links of a dependency query in step as phrases come and go, and
 * converts them to and from condition lines. Links name phrases by zero-based index, so inserting
 * or erasing a phrase renumbers them. WriteHead states how many edges follow and WriteEdges writes
 * them, so both must see the same condition. When reading, phrases have to be appended before the
 * E lines that link them.
 */
#include "zenko/conditions/DependencyCondition.h"

#include <algorithm>
#include <cstring>

#include "engine/link/Commands.h"
#include "engine/text/StreamReader.h"

namespace zenko {
namespace {

// The characters that an E line gives a separator; any other is a link's label.
bool IsRelationChar(char c) {
    // strchr also finds the terminating null, so '\0' has to be ruled out first.
    return c != '\0' && std::strchr("$*-<>^|", c) != nullptr;
}

}  // namespace

// The new phrase takes index k and those from k on move up by one: inserting at 1 turns a link 0
// to 2 into 0 to 3.
std::size_t DependencyCondition::InsertPhrase(std::size_t k, char relation) {
    separators_.Insert(k, relation);
    const int added = platform::ToInt(k);
    for (DependencyLink& link : links_) {
        if (link.Source() >= added) link.SetSource(link.Source() + 1);
        if (link.Head() >= added) link.SetHead(link.Head() + 1);
    }
    return k;
}

void DependencyCondition::ErasePhrase(std::size_t k) {
    if (k >= separators_.ElementCount()) return;
    separators_.Erase(k);
    const int erased = platform::ToInt(k);
    // Links touching the phrase go before the rest are renumbered; otherwise a link from the next
    // phrase would take the erased index and be removed as well. Erasing phrase 1 turns a link 0
    // to 2 into 0 to 1.
    std::erase_if(links_,
                  [erased](const DependencyLink& link) { return link.Source() == erased || link.Head() == erased; });
    for (DependencyLink& link : links_) {
        if (link.Source() > erased) link.SetSource(link.Source() - 1);
        if (link.Head() > erased) link.SetHead(link.Head() - 1);
    }
}

void DependencyCondition::Clear() {
    separators_.Clear();
    links_.clear();
}

// Takes zero-based indexes. A second link between the same two phrases is accepted.
bool DependencyCondition::AddLink(int source, int head, char label) {
    const auto valid = [this](int phrase) { return phrase >= 0 && phrase < PhraseCount(); };
    if (source == head || !valid(source) || !valid(head)) return false;
    links_.emplace_back(source, head, label);
    return true;
}

void DependencyCondition::ClearSelection() {
    for (DependencyLink& link : links_) link.SetSelected(false);
}

bool DependencyCondition::LabelSelected(char label) {
    const auto selected = std::find_if(links_.begin(), links_.end(), [](const auto& l) { return l.IsSelected(); });
    if (selected == links_.end()) return false;
    selected->SetLabel(label);
    return true;
}

std::size_t DependencyCondition::EraseSelected() {
    return std::erase_if(links_, [](const DependencyLink& link) { return link.IsSelected(); });
}

void DependencyCondition::WriteHead(engine::Request& request, ConditionMode mode, const QString& corpus,
                                    std::string_view filter, Centre centre) const {
    const char letter = mode == ConditionMode::State ? 'L' : mode == ConditionMode::WordCount ? 'W' : 'D';
    // Matches the number of lines that WriteEdges writes: three separators and two links give 5.
    const int edges = platform::ToInt(links_.size() + separators_.SeparatorCount());
    engine::commands::DependencyQuery(request, letter, corpus,
                                      mode == ConditionMode::Search ? filter : std::string_view(), PhraseCount(), edges,
                                      centre.phrase, centre.word);
}

void DependencyCondition::WriteEdges(engine::Request& request, Labels labels) const {
    for (std::size_t k = 0; k < separators_.SeparatorCount(); ++k) {
        const int position = platform::ToInt(k);
        // Separator k is written as k and k + 1 counting from 0, while links below count phrases
        // from 1. ReadEdge tells the two apart by the character, not by the numbers.
        engine::commands::Edge(request, position, position + 1, QString(QLatin1Char(separators_[k].GetQueryChar())));
    }
    for (const DependencyLink& link : links_) {
        // A "*" would be taken for a separator's character by ReadEdge. Written as d it comes back
        // as a link, whose label is then d.
        const char label = link.GetLabel() == DependencyLink::kAnyLabel ? 'd' : link.GetLabel();
        if (labels == Labels::AsBytes) {
            request.Begin('E').Open().Number(link.Source() + 1).Blank().Number(link.Head() + 1).Blank();
            request.Put(label).Close().End();
        } else {
            engine::commands::Edge(request, link.Source() + 1, link.Head() + 1, QString(QLatin1Char(label)));
        }
    }
}

// Quoting is on only while the corpus is read and is off on return. A bad number throws before the
// closing parenthesis is read.
DependencyCondition::Centre DependencyCondition::ReadHead(engine::StreamReader& reader) {
    reader.SetQuote(false);
    const char letter = reader.ReadChar();
    reader.ReadOpenParen();
    QString ignored;
    reader.SetQuote(true);
    reader.ReadString(ignored);  // the corpus, which is the corpus page's
    reader.SetQuote(false);
    if (letter == 'D') reader.ReadToken();  // the result-set filter, which is the filter page's
    int numbers[5] = {};
    for (int& number : numbers) reader.ReadNumber(number);
    if (reader.Failed()) throw engine::ListFormatException(reader.Position(), QStringLiteral("Number expected."));
    reader.ReadCloseParen();
    return Centre{numbers[3], numbers[4]};
}

void DependencyCondition::ReadEdge(engine::StreamReader& reader) {
    reader.SetQuote(false);
    reader.ReadChar();
    reader.ReadOpenParen();
    int a = 0;
    int b = 0;
    reader.ReadNumber(a).ReadNumber(b);
    if (reader.Failed()) throw engine::ListFormatException(reader.Position(), QStringLiteral("Number expected."));
    const char c = reader.ReadChar();
    reader.ReadCloseParen();
    // With numbers 1 and 2, "<" sets separator 1 and ignores the 2, while d adds a link from
    // phrase 0 to phrase 1.
    if (IsRelationChar(c)) {
        if (platform::HoldsIndex(separators_.Separators(), a)) separators_[platform::ToIndex(a)].SetFromQueryChar(c);
    } else if (a >= 1 && a <= PhraseCount() && b >= 1 && b <= PhraseCount()) {
        links_.emplace_back(a - 1, b - 1, c);
    }
}

}  // namespace zenko
