/*
 * Builds the fuzz targets for the word-structure line parser and for the tree record and snapshot
 * readers. Each input goes through its reader twice, once as UTF-8 and once as Shift_JIS, and a
 * result that breaks a promise is thrown as std::logic_error so that it escapes as a finding. The
 * seed of the snapshot target is itself made by reading the record seed and writing it out.
 */
#include <stdexcept>

#include "fuzz/Target.h"
#include "quillo/WordStructureParser.h"
#include "vetrix/tree/StructureModel.h"
#include "vetrix/tree/TreeText.h"

namespace fuzz {
namespace {

// The bounds that the parser promises, so that a window can draw what it returns.
void CheckBounds(const quillo::WordNode& node, int depth, int& nodes) {
    // The root enters at depth 0, so a node at kMaxDepth + 1 still passes and one at kMaxDepth + 2
    // throws.
    if (depth > quillo::WordStructureParser::kMaxDepth + 1) throw std::logic_error("a tree deeper than the bound");
    // One counter runs through the whole recursion, so it counts the tree's nodes and not those of
    // one branch.
    if (++nodes > quillo::WordStructureParser::kMaxNodes + 1) throw std::logic_error("a tree wider than the bound");
    for (const quillo::WordNode& child : node.children) CheckBounds(child, depth + 1, nodes);
}

void ReadStructureLines(std::string_view input) {
    for (const char* name : {"UTF-8", "Shift_JIS"}) {
        const quillo::WordStructureParser parser{engine::Encoding(name)};
        std::string_view rest = input;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            // On a last line without a line feed `end` is npos, and substr then takes all that is
            // left. A line that gives no tree is no finding.
            if (const std::optional<quillo::WordNode> tree = parser.ParseLine(rest.substr(0, end))) {
                int nodes = 0;
                CheckBounds(*tree, 0, nodes);
            }
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
    }
}

const std::string kStructure =
    R"(T (("家庭料理" "カテイリョウリ" "カテイリョーリ" "家庭料理" "名詞-一般" "" "") (("家庭" "カテイ" "カテイ" "家庭" )"
    R"("名詞-一般" "" "")) (("料理" "リョウリ" "リョーリ" "料理" "名詞-サ変接続" "" "")))
)";

const std::string kRecord =
    R"((7 "corpus" 100 (("BOS" "" "" "" "BOS/EOS" "" "" 0 0 0 0 ))(("a" "" "" "" "名詞" "" "" 0 1 0 2=D ) )"
    R"(("b" "" "" "" "名詞" "" "" 0 2 0 3=D ) ("c" "" "" "" "名詞" "" "" 0 3 0 0 ) )"
    R"()(("EOS" "" "" "" "BOS/EOS" "" "" 0 0 0 0 )) "bib"))";

// A tree that was read, in part or whole, is written as a snapshot that reads again without an error.
void ReadTree(std::string_view input, bool snapshot) {
    for (const char* name : {"UTF-8", "Shift_JIS"}) {
        const vetrix::TreeText text{engine::Encoding(name)};
        vetrix::TreeHeader header;
        vetrix::StructureModel model;
        if (snapshot) {
            text.ReadSnapshot(input, header, model);
        } else {
            text.ReadRecord(input, header, model);
        }
        // The result is dropped; the call only has to survive whatever model the read left, even
        // after an error.
        text.WriteTree(header, model);
        const std::string written = text.WriteSnapshot(header, model);
        // The second read gets an empty header and model, so nothing left over from the first can
        // help it.
        vetrix::TreeHeader againHeader;
        vetrix::StructureModel again;
        if (const auto error = text.ReadSnapshot(written, againHeader, again)) {
            throw std::logic_error("a written snapshot does not read again: " + written);
        }
    }
}

std::string Snapshot() {
    const vetrix::TreeText text{engine::Encoding::Utf8()};
    vetrix::TreeHeader header;
    vetrix::StructureModel model;
    text.ReadRecord(kRecord, header, model);
    return text.WriteSnapshot(header, model);
}

}  // namespace

std::vector<Target> TreeTargets() {
    return {
        {"word-structures",
         Fixed({kStructure, "T " + SourceFileHead("sample/compounds.txt", 1)}),
         {"T ", "((", "))", "\"\" "},
         ReadStructureLines},
        {"tree-records", Fixed({kRecord}), {"=D", " 0 ", "BOS/EOS"}, [](std::string_view in) { ReadTree(in, false); }},
        {"tree-snapshots",
         [] { return std::vector<std::string>{Snapshot()}; },
         {"=D", " 0 "},
         [](std::string_view in) { ReadTree(in, true); }},
    };
}

}  // namespace fuzz
