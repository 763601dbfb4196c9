#pragma once

#include <QString>

#include <array>
#include <string_view>

#include "engine/text/Encoding.h"

// The engine's reply lines as the programs read them: a letter in column 0, a blank, and the payload to the end of
// the line. Each reader takes the payload and throws ListFormatException when it does not parse. Records, words
// and trees are read by their own classes.
namespace engine::replies {

// The reply's letter; 0 for a line too short to be a reply, which readers skip.
char Letter(std::string_view line);
std::string_view Payload(std::string_view line);

struct CorpusSize {  // P
    long long words = 0;
    long long distinct = 0;
};
struct HitCount {  // N
    long long records = 0;
    long long hits = 0;
};
struct NameEntry {  // J
    long long id = 0;
    QString name;
};
struct WordCount {                  // L
    std::array<QString, 7> values;  // morph, reading, pronunciation, base, pos, ctype, cform
    long long count = 0;
};

CorpusSize ReadCorpusSize(std::string_view payload, const Encoding& encoding);
HitCount ReadHitCount(std::string_view payload, const Encoding& encoding);
NameEntry ReadNameEntry(std::string_view payload, const Encoding& encoding);
QString ReadInformation(std::string_view payload, const Encoding& encoding);  // I
WordCount ReadWordCount(std::string_view payload, const Encoding& encoding);
std::array<QString, 5> ReadContext(std::string_view payload, const Encoding& encoding);  // C, the hit third
long long ReadCount(std::string_view payload, const Encoding& encoding);                 // Z

}  // namespace engine::replies
