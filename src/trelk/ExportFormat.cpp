/*
 * Appends sentences to a string in one of seven text formats. A caller writes the head, then each
 * sentence, then the tail; only XML has a head and a tail. AppendSentence picks the layout by
 * kind, and the formats with phrases walk the ranges that Ranges() makes. The formats that give
 * each word a line or element of its own take it from a cache by word id, kept in the ExportFormat
 * object.
 */
#include "trelk/ExportFormat.h"

#include <algorithm>
#include <array>
#include <map>

namespace trelk {
namespace {

using store::Word;
using Words = std::unordered_map<store::WordId, Word>;
using Kind = ExportFormat::Kind;

constexpr std::array<std::pair<std::string_view, Kind>, 7> kNames{{{"Plain", Kind::Plain},
                                                                   {"ChaSen", Kind::ChaSen},
                                                                   {"CaboCha", Kind::CaboCha},
                                                                   {"XML", Kind::Xml},
                                                                   {"WordSeg", Kind::WordSeg},
                                                                   {"SDep", Kind::SDep},
                                                                   {"SparseVector", Kind::SparseVector}}};

// In the order of a word's values, since AppendXmlToken pairs name and value by index.
constexpr std::array<std::string_view, store::kAttributeCount> kAttributeNames{
    "morph", "reading", "pronunciation", "base", "pos", "ctype", "cform"};

// The phrases of the sentence as word ranges; one range of number 0 for a sentence without phrases.
struct PhraseRange {
    // `number` counts from 1 for a real phrase, and `last` is one past the final word. `phrase`
    // points into the sentence, so a range must not outlive it.
    std::size_t number, first, last;
    const store::Phrase* phrase;
};

std::vector<PhraseRange> Ranges(const store::Sentence& sentence) {
    if (sentence.phrases.empty()) return {{0, 0, sentence.words.size(), nullptr}};
    std::vector<PhraseRange> ranges;
    std::size_t first = 0;
    // Word counts of 2 and 3 give number 1 over words 0 to 2 and number 2 over words 2 to 5, ends
    // excluded. The counts must not add up to more than the sentence's words, which callers index
    // without a check.
    for (const store::Phrase& phrase : sentence.phrases) {
        ranges.push_back({ranges.size() + 1, first, first + phrase.wordCount, &phrase});
        first += phrase.wordCount;
    }
    return ranges;
}

std::string Surfaces(const store::Sentence& sentence, const Words& words, std::size_t first, std::size_t last,
                     bool blanks) {
    std::string text;
    for (std::size_t i = first; i < last; ++i) {
        if (blanks && i > first) text += ' ';
        text += words.at(sentence.words[i])[store::kMorph];
    }
    return text;
}

// A feature holding a comma or a double quote goes between double quotes, with its quotes doubled.
void AppendFeature(std::string& out, std::string_view value) {
    // An empty value still fills its column, so the features after it keep their places.
    if (value.empty()) {
        out += '*';
        return;
    }
    if (value.find_first_of(",\"") == std::string_view::npos) {
        out += value;
        return;
    }
    out += '"';
    for (const char c : value) out.append(c == '"' ? 2 : 1, c);
    out += '"';
}

// Four levels of part of speech, the fourth taking what is left.
std::array<std::string_view, 4> PosLevels(std::string_view pos) {
    // "a-b-c-d-e" gives "a", "b", "c" and "d-e"; "a-b" leaves the last two levels empty, which
    // AppendFeature writes as "*". The levels are views into `pos` and hold only as long as its
    // text does.
    std::array<std::string_view, 4> levels;
    for (std::size_t level = 0; level < levels.size() && !pos.empty(); ++level) {
        const std::size_t dash = level + 1 < levels.size() ? pos.find('-') : std::string_view::npos;
        levels[level] = pos.substr(0, dash);
        if (dash == std::string_view::npos) break;
        pos.remove_prefix(dash + 1);
    }
    return levels;
}

void AppendCaboChaWord(std::string& out, const Word& word) {
    out += word[store::kMorph];
    out += '\t';
    bool first = true;
    const auto feature = [&](std::string_view value) {
        if (!first) out += ',';
        first = false;
        AppendFeature(out, value);
    };
    // The four levels come first, then five attributes, so each word has nine features whatever is
    // empty.
    for (const std::string_view level : PosLevels(word[store::kPos])) feature(level);
    for (const store::Attribute a :
         {store::kCtype, store::kCform, store::kBase, store::kReading, store::kPronunciation})
        feature(word[a]);
    out += '\n';
}

void AppendXmlText(std::string& out, std::string_view text) {
    // Copies the run before each special character, then its entity. Only the input is scanned, so
    // the "&" of an entity just written is not escaped again. Quotes are replaced as well, which
    // lets AppendXmlAttribute put the result between double quotes.
    for (std::size_t special; (special = text.find_first_of("&<>\"")) != std::string_view::npos;) {
        out += text.substr(0, special);
        switch (text[special]) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += "&quot;";
        }
        text.remove_prefix(special + 1);
    }
    out += text;
}

void AppendXmlAttribute(std::string& out, std::string_view name, std::string_view value) {
    out.append(" ").append(name).append("=\"");
    AppendXmlText(out, value);
    out += '"';
}

void AppendXmlToken(std::string& out, const Word& word) {
    out += "<tok";
    for (std::size_t a = 0; a < word.size(); ++a) AppendXmlAttribute(out, kAttributeNames[a], word[a]);
    out += "/>\n";
}

void AppendChaSenWord(std::string& out, const Word& word) {
    // Six columns with the pronunciation left out. The line ends after kCform, so that must stay
    // last in the list; empty values leave empty columns.
    for (const store::Attribute a :
         {store::kMorph, store::kReading, store::kBase, store::kPos, store::kCtype, store::kCform})
        out.append(word[a]).append(a == store::kCform ? "\n" : "\t");
}

// `appendWord` appends the line of the word of an id.
template <typename AppendWord>
void AppendXml(std::string& out, const store::Sentence& sentence, const std::string& source, AppendWord appendWord) {
    out += "<sentence";
    AppendXmlAttribute(out, "id", std::to_string(sentence.id));
    AppendXmlAttribute(out, "source", source);
    out += ">\n";
    for (const PhraseRange& range : Ranges(sentence)) {
        out += "<chunk";
        AppendXmlAttribute(out, "id", std::to_string(range.number));
        // A sentence without phrases still gets one chunk, with id 0, link 0 and an empty rel.
        AppendXmlAttribute(out, "link", std::to_string(range.phrase ? range.phrase->head : 0));
        AppendXmlAttribute(out, "rel", range.phrase ? range.phrase->label : "");
        out += ">\n";
        for (std::size_t i = range.first; i < range.last; ++i) appendWord(sentence.words[i]);
        out += "</chunk>\n";
    }
    out += "</sentence>\n";
}

void AppendSparseVector(std::string& out, const store::Sentence& sentence, const Words& words) {
    // An ordered map, so the terms of a line come out sorted. Words "b", "a", "b" in sentence 7
    // give "7 a:1 b:2".
    std::map<std::string, std::size_t> counts;
    for (const store::WordId id : sentence.words) {
        const Word& word = words.at(id);
        // A word without a base form is counted under its surface, and so together with words
        // whose base form is that same text.
        ++counts[word[store::kBase].empty() ? word[store::kMorph] : word[store::kBase]];
    }
    out += std::to_string(sentence.id);
    for (const auto& [base, count] : counts) out.append(" ").append(base).append(":").append(std::to_string(count));
    out += '\n';
}

}  // namespace

std::optional<Kind> ExportFormat::Named(std::string_view name) {
    // The match is exact, case included.
    const auto found = std::ranges::find(kNames, name, &std::pair<std::string_view, Kind>::first);
    if (found == kNames.end()) return std::nullopt;
    return found->second;
}

void ExportFormat::AppendHead(std::string& out, const std::string& corpus) const {
    if (kind_ != Kind::Xml) return;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<corpus";
    AppendXmlAttribute(out, "name", corpus);
    out += ">\n";
}

void ExportFormat::AppendWord(std::string& out, store::WordId id, const Word& word) const {
    // A word's line is built at its first use and copied from then on. An id must therefore stand
    // for the same word as long as this object is used, even when sentences come from different
    // calls.
    auto [line, added] = wordLines_.try_emplace(id);
    if (added) {
        switch (kind_) {
            case Kind::ChaSen: AppendChaSenWord(line->second, word); break;
            case Kind::CaboCha: AppendCaboChaWord(line->second, word); break;
            // Only ChaSen, CaboCha and XML sentences come through here, so the default is the XML
            // token.
            default: AppendXmlToken(line->second, word);
        }
    }
    out += line->second;
}

void ExportFormat::AppendTail(std::string& out) const {
    if (kind_ == Kind::Xml) out += "</corpus>\n";
}

void ExportFormat::AppendSentence(std::string& out, const store::Sentence& sentence, const Words& words,
                                  const std::string& source) const {
    const std::size_t size = sentence.words.size();
    // `words` must hold every id of the sentence: at() throws for one that is absent.
    const auto appendWord = [&](store::WordId id) { AppendWord(out, id, words.at(id)); };
    switch (kind_) {
        // Blanks go between words only for English spacing; WordSeg puts them in whatever the
        // spacing, to show the word borders.
        case Kind::Plain: out += Surfaces(sentence, words, 0, size, spacing_ == store::Spacing::English) + '\n'; break;
        case Kind::WordSeg: out += Surfaces(sentence, words, 0, size, true) + '\n'; break;
        case Kind::ChaSen:
            for (const store::WordId id : sentence.words) appendWord(id);
            out += "EOS\n";
            break;
        case Kind::CaboCha:
            for (const PhraseRange& range : Ranges(sentence)) {
                if (range.phrase) {
                    // Heads are stored from 1, with 0 for none, while this format counts from 0.
                    // The cast comes before the subtraction so that 0 becomes -1. A first phrase
                    // with head 2 and label "D" gives "* 0 1D".
                    const std::int64_t head = static_cast<std::int64_t>(range.phrase->head) - 1;
                    out += "* " + std::to_string(range.number - 1) + ' ' + std::to_string(head) + range.phrase->label +
                           '\n';
                }
                for (std::size_t i = range.first; i < range.last; ++i) appendWord(sentence.words[i]);
            }
            out += "EOS\n";
            break;
        case Kind::Xml: AppendXml(out, sentence, source, appendWord); break;
        case Kind::SDep:
            for (const PhraseRange& range : Ranges(sentence)) {
                // Numbers and heads go out counted from 1 here, unlike CaboCha. A sentence without
                // phrases becomes one row with number 0, head 0 and an empty label.
                out += std::to_string(range.number) + '\t' + std::to_string(range.phrase ? range.phrase->head : 0) +
                       '\t' + (range.phrase ? range.phrase->label : "") + '\t' +
                       Surfaces(sentence, words, range.first, range.last, true) + '\n';
            }
            // The blank line parts this sentence's rows from the next one's.
            out += '\n';
            break;
        case Kind::SparseVector: AppendSparseVector(out, sentence, words); break;
    }
}

}  // namespace trelk
