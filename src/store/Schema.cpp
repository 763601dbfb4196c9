/*
 * Supplies the SQL text for the store's tables, its view and its searches by byte position. Table
 * names stand without a prefix, so that one list serves the live, the loading and the replaced
 * set, while the view names the live tables outright. Column order matters: "corpus" and
 * "sentences" are read by position.
 */
#include "store/Schema.h"

namespace store::schema {

// The server locks the tables of a RENAME in the order of their names, and every reader locks "corpus" first.
// No name may therefore sort before it, or a load could deadlock with a reader.
const std::array<Table, 9>& Tables() {
    static const std::string word =
        "morph MEDIUMBLOB NOT NULL, reading MEDIUMBLOB NOT NULL, pronunciation MEDIUMBLOB NOT NULL,"
        "base MEDIUMBLOB NOT NULL, pos MEDIUMBLOB NOT NULL, ctype MEDIUMBLOB NOT NULL, cform MEDIUMBLOB NOT NULL";
    static const std::array<Table, 9> tables{{
        {"corpus",
         "version INT PRIMARY KEY, load_id BIGINT UNSIGNED NOT NULL, revision BIGINT NOT NULL, spacing INT NOT NULL,"
         "sentences INT NOT NULL, words INT NOT NULL, distinct_words INT NOT NULL, lexicon_size INT NOT NULL,"
         "length_sjis INT NOT NULL, length_eucjp INT NOT NULL, length_utf8 INT NOT NULL"},
        {"edits", "sentence INT PRIMARY KEY, revision BIGINT NOT NULL, KEY (revision)"},
        {"landmarks",
         "encoding TINYINT NOT NULL, start INT NOT NULL, sentence INT NOT NULL, PRIMARY KEY (encoding, start)"},
        {"lexicon", "id INT PRIMARY KEY, frequency INT NOT NULL," + word, "KEY (morph(24))"},
        {"lossy_surfaces",
         "word INT NOT NULL, encoding TINYINT NOT NULL, received MEDIUMBLOB NOT NULL, PRIMARY KEY (word, encoding)",
         "KEY (received(24))"},
        {"ordinals", "n INT PRIMARY KEY"},
        {"sentences",
         "id INT PRIMARY KEY, source INT NOT NULL, start_sjis INT NOT NULL, start_eucjp INT NOT NULL,"
         "start_utf8 INT NOT NULL, words LONGBLOB NOT NULL, openings LONGBLOB NOT NULL, links LONGBLOB NOT NULL"},
        {"sources", "id INT PRIMARY KEY, name BLOB NOT NULL, first_sentence INT NOT NULL, sentences INT NOT NULL"},
        {"structures", "id INT PRIMARY KEY, depth INT NOT NULL," + word},
    }};
    return tables;
}

std::string SequenceViewDefinition() {
    // Counts the characters other than '0' among the first n openings: '101' gives 1, 1, 2 for n =
    // 1, 2, 3. The row past the end, n = 4, gets 0.
    const std::string phrase = "IF(n > LENGTH(openings), 0, LENGTH(REPLACE(LEFT(openings, n), '0', '')))";
    const std::string link = "SUBSTRING_INDEX(SUBSTRING_INDEX(links, '\\n', " + phrase + "), '\\n', -1)";
    // For phrase 0 the link is empty, and the leading '0' makes that a valid 0. A link '3 x' gives
    // '03', thus 3.
    const std::string head = "CAST(CONCAT('0', SUBSTRING_INDEX(" + link + ", ' ', 1)) AS SIGNED)";
    const std::string label = "SUBSTRING(" + link + ", LOCATE(' ', " + link + ") + 1)";
    return "CREATE OR REPLACE ALGORITHM=MERGE SQL SECURITY INVOKER VIEW `sequence` AS "
           "SELECT n AS id, s.id AS senid, " +
           phrase + " AS bid, " + head + " AS depid, " + label +
           " AS deprel FROM tavik_sentences s JOIN tavik_ordinals ON n <= LENGTH(openings) + 1";
}

// The names must keep the order of CharsetSlot, or a position would be compared with the starts of
// another encoding.
std::string StartColumn(Charset charset) {
    constexpr std::array kNames{"start_sjis", "start_eucjp", "start_utf8"};
    return kNames[CharsetSlot(charset)];
}

}  // namespace store::schema
