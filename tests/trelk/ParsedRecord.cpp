/*
 * Turns the engine's answer lines into plain structs that the tests can compare. The reader moves
 * through the text once, from front to back, so the calls must keep the order in which the fields
 * are sent.
 */
#include "trelk/ParsedRecord.h"

#include "engine/text/StreamReader.h"

namespace trelk::test {
namespace {

ParsedWord ReadWord(engine::StreamReader& reader) {
    ParsedWord word;
    reader.ReadOpenParen();
    reader.SetQuote(true);
    for (int i = 0; i < 7; ++i) reader.ReadString(word.values.emplace_back());
    reader.ReadNumber(word.flags);
    reader.ReadNumber(word.phrase).ReadNumber(word.third);
    reader.SetQuote(false);
    // Head and label share one token: "2=D" gives head 2, since atoi stops at the =, and relation
    // D. Without an = the relation stays empty.
    const std::string head(reader.ReadToken());
    word.head = std::atoi(head.c_str());
    if (const auto equals = head.find('='); equals != std::string::npos) word.relation = head.substr(equals + 1);
    reader.ReadCloseParen();
    return word;
}

}  // namespace

ParsedRecord ParseRecord(const std::string& line, const std::string& encodingName) {
    const engine::Encoding encoding(encodingName);
    // Skips the "R " in front, so the line must have at least two characters.
    engine::StreamReader reader(std::string_view(line).substr(2), encoding);
    ParsedRecord record;
    reader.ReadOpenParen();
    reader.ReadNumber(record.sentence);
    reader.ReadString(record.target);
    reader.ReadNumber(record.position);
    for (auto& portion : record.portions) {
        reader.ReadOpenParen();
        while (reader.PeekIs('(')) portion.push_back(ReadWord(reader));
        reader.ReadCloseParen();
    }
    // ReadWord leaves quoting off, so it is turned on again here.
    reader.SetQuote(true);
    reader.ReadString(record.bibliography);
    reader.ReadCloseParen();
    return record;
}

std::vector<QString> ParseStrings(const std::string& payload, const std::string& encodingName) {
    const engine::Encoding encoding(encodingName);
    engine::StreamReader reader(payload, encoding);
    std::vector<QString> texts;
    reader.ReadOpenParen();
    while (reader.PeekIs('"')) reader.ReadString(texts.emplace_back());
    reader.ReadCloseParen();
    return texts;
}

}  // namespace trelk::test
