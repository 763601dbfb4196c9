/*
 * Keeps the tables that turn a format's name into its enum value; each is built on the first call
 * and shared by reference afterwards.
 */
#include "morvane/Formats.h"

namespace morvane {

const std::map<std::string, CorpusFormat>& CorpusFormatNames() {
    // Lookups compare the exact spelling, so "MeCab" is found and "mecab" is not.
    static const std::map<std::string, CorpusFormat> names{
        {"English", CorpusFormat::English}, {"CaboCha", CorpusFormat::CaboCha}, {"ChaSen", CorpusFormat::ChaSen},
        {"MeCab", CorpusFormat::MeCab},     {"KNP", CorpusFormat::Knp},         {"JUMAN", CorpusFormat::Juman},
    };
    return names;
}

const std::map<std::string, LexiconFormat>& LexiconFormatNames() {
    static const std::map<std::string, LexiconFormat> names{
        {"English", LexiconFormat::English},
        {"CaboCha", LexiconFormat::CaboCha},
        {"ChaSen", LexiconFormat::ChaSen},
        {"Comp", LexiconFormat::Comp},
    };
    return names;
}

}  // namespace morvane
