#include "morvane/WordLine.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "morvane/ParseError.h"

namespace morvane::word_line {
namespace {

using store::Word;

constexpr std::size_t kIpadicFeatures = 9;
constexpr std::size_t kPosLevels = 4;
constexpr std::size_t kJumanFields = 11;

constexpr std::array<std::string_view, store::kAttributeCount> kValueNames{
    "surface", "reading", "pronunciation", "base", "part of speech", "conjugation type", "conjugation form"};

// 16777215 as "16,777,215", which a reader takes in at a glance.
std::string WithCommas(std::size_t number) {
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
    return digits;
}

// The fields of a line, kept per thread so that a word costs no allocation.
std::vector<std::string_view>& Fields() {
    thread_local std::vector<std::string_view> fields;
    fields.clear();
    return fields;
}

std::vector<std::string_view>& Split(std::string_view line, char separator, std::size_t limit = SIZE_MAX) {
    std::vector<std::string_view>& fields = Fields();
    while (fields.size() + 1 < limit) {
        const std::size_t end = line.find(separator);
        if (end == std::string_view::npos) break;
        fields.push_back(line.substr(0, end));
        line.remove_prefix(end + 1);
    }
    fields.push_back(line);
    return fields;
}

// A feature in double quotes may hold commas; a doubled quote inside stands for one. Such a feature keeps its
// quotes but for the outer pair, so that a lone `"` stays a value of its own.
std::vector<std::string_view>& SplitFeatures(std::string_view features, std::string& unquoted) {
    if (features.find('"') == std::string_view::npos) return Split(features, ',');
    std::vector<std::string_view>& fields = Fields();
    unquoted.clear();
    unquoted.reserve(features.size());
    thread_local std::vector<std::pair<std::size_t, std::size_t>> spans;
    spans.clear();
    std::size_t i = 0;
    while (true) {
        const std::size_t start = unquoted.size();
        if (i + 1 < features.size() && features[i] == '"' && features.find('"', i + 1) != std::string_view::npos) {
            for (++i; i < features.size(); ++i) {
                if (features[i] == '"' && (i + 1 >= features.size() || features[i + 1] != '"')) break;
                if (features[i] == '"') ++i;
                unquoted += features[i];
            }
            ++i;
        }
        while (i < features.size() && features[i] != ',') unquoted += features[i++];
        spans.emplace_back(start, unquoted.size());
        if (i >= features.size()) break;
        ++i;
    }
    for (const auto& [start, end] : spans) fields.push_back(std::string_view(unquoted).substr(start, end - start));
    return fields;
}

void Assign(std::string& value, std::string_view text) {
    if (text == "*") {
        value.clear();
    } else {
        value.assign(text);
    }
}

void AssignSurface(Word& word, std::string_view surface) {
    if (surface.empty()) throw ParseError("the word has no surface");
    word[store::kMorph].assign(surface);
}

void AssignPos(std::string& pos, std::span<const std::string_view> levels) {
    pos.clear();
    for (const std::string_view level : levels) {
        if (level.empty() || level == "*") continue;
        if (!pos.empty()) pos += '-';
        pos += level;
    }
}

std::string_view At(std::span<const std::string_view> fields, std::size_t index) {
    return index < fields.size() ? fields[index] : std::string_view();
}

void ReadFeatures(std::string_view features, Word& word) {
    thread_local std::string unquoted;
    const std::span<const std::string_view> fields = SplitFeatures(features, unquoted);
    const bool uniDic = fields.size() > kIpadicFeatures;
    AssignPos(word[store::kPos], fields.first(std::min(kPosLevels, fields.size())));
    Assign(word[store::kCtype], At(fields, 4));
    Assign(word[store::kCform], At(fields, 5));
    Assign(word[store::kBase], At(fields, uniDic ? 7 : 6));
    Assign(word[store::kReading], At(fields, uniDic ? 6 : 7));
    Assign(word[store::kPronunciation], At(fields, uniDic ? 9 : 8));
}

bool IsNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void ReadMeCab(std::string_view line, Word& word) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) throw ParseError("a word line needs a tab after the surface");
    AssignSurface(word, line.substr(0, tab));
    std::string_view features = line.substr(tab + 1);
    features = features.substr(0, features.find('\t'));
    ReadFeatures(features, word);
}

void ReadChaSen(std::string_view line, Word& word) {
    const std::vector<std::string_view>& fields = Split(line, '\t');
    if (fields.size() < 4) throw ParseError("a word line needs a surface, reading, base and part of speech");
    AssignSurface(word, fields[0]);
    Assign(word[store::kReading], fields[1]);
    Assign(word[store::kBase], fields[2]);
    Assign(word[store::kPos], fields[3]);
    Assign(word[store::kCtype], At(fields, 4));
    Assign(word[store::kCform], At(fields, 5));
    word[store::kPronunciation].clear();
}

void ReadCaboCha(std::string_view line, Word& word) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) throw ParseError("a word line needs a tab after the surface");
    std::string_view second = line.substr(tab + 1);
    second = second.substr(0, second.find('\t'));
    if (std::ranges::count(second, ',') >= 3) {
        ReadMeCab(line, word);
    } else {
        ReadChaSen(line, word);
    }
}

bool TryReadJuman(std::string_view line, Word& word) {
    const std::vector<std::string_view>& fields = Split(line, ' ', kJumanFields + 1);
    if (fields.size() < kJumanFields || fields[0].empty()) return false;
    for (const std::size_t number : {4, 6, 8, 10}) {
        if (!IsNumber(fields[number])) return false;
    }
    word[store::kMorph].assign(fields[0]);
    Assign(word[store::kReading], fields[1]);
    Assign(word[store::kBase], fields[2]);
    const std::array levels{fields[3], fields[5]};
    AssignPos(word[store::kPos], levels);
    Assign(word[store::kCtype], fields[7]);
    Assign(word[store::kCform], fields[9]);
    word[store::kPronunciation].clear();
    return true;
}

void ReadEnglish(std::string_view line, Word& word) {
    const std::vector<std::string_view>& fields = Split(line, '\t');
    if (fields.size() < 2) throw ParseError("a word line needs a tab between the word and its tag");
    AssignSurface(word, fields[0]);
    Assign(word[store::kPos], fields[1]);
    Assign(word[store::kBase], At(fields, 2));
    for (const auto attribute : {store::kReading, store::kPronunciation, store::kCtype, store::kCform})
        word[attribute].clear();
}

void RequireNoNul(std::string_view line) {
    const std::size_t at = line.find('\0');
    if (at != std::string_view::npos)
        throw ParseError("byte " + std::to_string(at + 1) + " of the line is a NUL byte, which no value may hold");
}

void RequireStorable(std::string_view line, const Word& word) {
    if (line.size() <= store::kMaxValueBytes) return;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i].size() > store::kMaxValueBytes) {
            throw ParseError("the " + std::string(kValueNames[i]) + " is " + WithCommas(word[i].size()) +
                             " bytes long; the database keeps at most " + WithCommas(store::kMaxValueBytes) +
                             " bytes in a value");
        }
    }
}

}  // namespace morvane::word_line
