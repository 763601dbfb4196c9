#pragma once

namespace zenko {

// What a condition page writes its lines for.
enum class ConditionMode {
    Search,       // the query of a search
    State,        // the page's own state, kept in the settings
    SearchOpen,   // the corpus page's open lines of a search, with the name table and the text filter
    WordCount,    // the query of a word count
    WholeCorpus,  // the corpus page's query for every sentence
};

// What the lines that a page wrote ask of the engine.
enum class WrittenLines {
    Nothing,
    Open,         // the corpus page's open lines
    Query,        // a query whose hits carry the words' attributes
    StringQuery,  // a string search, whose hits are bare text
};

}  // namespace zenko
