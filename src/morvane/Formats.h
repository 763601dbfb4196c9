#pragma once

#include <map>
#include <string>

namespace morvane {

enum class CorpusFormat { English, CaboCha, ChaSen, MeCab, Knp, Juman };
enum class LexiconFormat { English, CaboCha, ChaSen, Comp };

// The names on the command line.
const std::map<std::string, CorpusFormat>& CorpusFormatNames();
const std::map<std::string, LexiconFormat>& LexiconFormatNames();

}  // namespace morvane
