/*
 * Reads a lexicon one line at a time and hands what it finds to a visitor. In the word formats a
 * helper fills one word object that is kept between lines, which is then checked and passed on. In
 * format Comp a recursive reader builds a tree of nodes from the line and its root is passed on,
 * with the list reader's format errors turned into ParseError.
 */
#include "morvane/LexiconParser.h"

#include "engine/text/StreamReader.h"
#include "morvane/ParseError.h"
#include "morvane/WordLine.h"

namespace morvane {
namespace {

// `((seven values) child …)`, where each child is a node of the same shape.
store::Compound ReadNode(engine::StreamReader& reader, std::string_view line) {
    store::Compound node;
    // The first parenthesis opens the node and the second its list of values; the two closing ones
    // below end them in reverse order.
    reader.ReadOpenParen().ReadOpenParen();
    QString text;
    for (std::string& value : node.word) {
        if (!reader.PeekIs('"')) throw ParseError("a compound needs seven values in double quotes");
        reader.ReadString(text);
        value = text.toStdString();
        // A "*" is stored as an empty value, except in the surface, where it stays as it is. The
        // loop has no index, so the field is recognised by its address.
        if (value == "*" && &value != &node.word[store::kMorph]) value.clear();
    }
    reader.ReadCloseParen();
    word_line::RequireStorable(line, node.word);
    while (!reader.AtCloseParen()) node.children.push_back(ReadNode(reader, line));
    reader.ReadCloseParen();
    if (node.word[store::kMorph].empty()) throw ParseError("a node of the compound has no surface");
    return node;
}

}  // namespace

LexiconParser::LexiconParser(LexiconFormat format, WordVisitor onWord, CompoundVisitor onCompound)
    : format_(format), onWord_(std::move(onWord)), onCompound_(std::move(onCompound)) {}

void LexiconParser::Read(std::string_view line) {
    word_line::RequireNoNul(line);
    if (line.empty() || line == "EOS") return;
    switch (format_) {
        case LexiconFormat::Comp: return ReadCompound(line);
        case LexiconFormat::English: word_line::ReadEnglish(line, word_); break;
        case LexiconFormat::ChaSen: word_line::ReadChaSen(line, word_); break;
        case LexiconFormat::CaboCha:
            // Its phrase and comment lines hold no words.
            if (line.starts_with("* ") || line.starts_with("#!")) return;
            word_line::ReadCaboCha(line, word_);
            break;
    }
    word_line::RequireStorable(line, word_);
    // The next word line is read into the same object, so a visitor must copy what it wants to
    // keep.
    onWord_(word_);
}

void LexiconParser::ReadCompound(std::string_view line) {
    const engine::Encoding utf8 = engine::Encoding::Utf8();
    engine::StreamReader reader(line, utf8);
    try {
        const store::Compound compound = ReadNode(reader, line);
        // Only the root must have children; the leaves come from the same function and have none.
        if (compound.children.empty()) throw ParseError("a compound needs at least one word");
        if (reader.PeekIs('(') || (reader.Rest().find_first_not_of(" \t") != std::string_view::npos))
            throw ParseError("the line goes on after its compound");
        onCompound_(compound);
    } catch (const engine::ListFormatException& error) {
        throw ParseError("the compound cannot be read: " + error.Message().toStdString());
    }
}

}  // namespace morvane
