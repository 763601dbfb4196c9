#pragma once

#include <QString>

class QWidget;

namespace zenko {

class CKwicSearchBar;

// Stores and reads the search bar's conditions as files: the user's own, and "lastsearch.cnd", which records the
// conditions of every search in the program's data folder.
class SearchConditionFiles {
public:
    SearchConditionFiles(CKwicSearchBar& bar, QWidget& window) : bar_(bar), window_(window) {}

    // Asks for a file and stores the conditions in it; the record's own name is refused.
    void Save();
    // Asks for a file and reads its conditions into the pages.
    void Load();
    // The conditions as they stand, into the record; what went wrong, if anything. Only the record is lost then.
    QString WriteLastSearch();

private:
    CKwicSearchBar& bar_;
    QWidget& window_;
};

}  // namespace zenko
