#include "quillo/WordStructureParser.h"

#include <vector>

#include "engine/model/AttributeNames.h"
#include "engine/text/ListFormatException.h"
#include "engine/text/StreamReader.h"

namespace quillo {

// One line's parse. The closing parenthesis of every opening one is found first, in one walk that keeps the
// quoted state, so that the nodes are read without copying their texts and in time linear in the line.
class WordStructureParser::Pass {
public:
    Pass(std::string_view text, const engine::Encoding& encoding) : text_(text), encoding_(encoding) { FindClosings(); }

    void ReadNode(std::size_t open, WordNode& node, int depth) {
        const std::size_t end = closing_[open] == kUnclosed ? text_.size() : closing_[open];
        bool grouped = false;
        for (std::size_t i = open + 1; i < end; ++i) {
            if (text_[i] != '(' || !outsideQuotes_[i]) continue;
            const std::size_t close = closing_[i];
            if (!grouped) {
                ReadGroup(text_.substr(i, close == kUnclosed ? std::string_view::npos : close - i + 1), node);
                grouped = true;
            } else if (close != kUnclosed && depth < kMaxDepth && nodes_ < kMaxNodes) {
                ++nodes_;
                ReadNode(i, node.children.emplace_back(), depth + 1);
            }
            if (close == kUnclosed) break;
            i = close;
        }
    }

private:
    static constexpr std::size_t kUnclosed = std::string_view::npos;

    void FindClosings() {
        closing_.assign(text_.size(), kUnclosed);
        outsideQuotes_.assign(text_.size(), false);
        std::vector<std::size_t> open;
        bool quoted = false;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const char c = text_[i];
            if (c == '"') quoted = !quoted;
            if (quoted || c == '"') continue;
            outsideQuotes_[i] = true;
            if (c == '(') {
                open.push_back(i);
            } else if (c == ')' && !open.empty()) {
                closing_[open.back()] = i;
                open.pop_back();
            }
        }
    }

    // "(" seven values ")": a fault keeps the values read before it.
    void ReadGroup(std::string_view group, WordNode& node) const {
        engine::StreamReader reader(group, encoding_);
        try {
            reader.ReadOpenParen();
            for (int attribute = 0; attribute < engine::kAttributeCount; ++attribute) {
                if (reader.AtEnd() || reader.AtCloseParen()) break;
                reader.SetQuote(reader.PeekIs('"'));
                QString value;
                reader.ReadString(value);
                node.word.SetValue(attribute, std::move(value));
            }
            reader.ReadCloseParen();
        } catch (const engine::ListFormatException&) {
        }
    }

    std::string_view text_;
    const engine::Encoding& encoding_;
    std::vector<std::size_t> closing_;
    std::vector<bool> outsideQuotes_;
    int nodes_ = 1;
};

std::optional<WordNode> WordStructureParser::ParseLine(std::string_view line) const {
    if (line.empty() || line.front() != 'T') return std::nullopt;
    const std::size_t open = line.find('(');
    if (open == std::string_view::npos) return std::nullopt;
    Pass pass(line.substr(open), encoding_);
    WordNode root;
    pass.ReadNode(0, root, 0);
    return root;
}

}  // namespace quillo
