#pragma once

#include <QFont>

namespace zenko {

// The fonts of the KWIC list, by the font table's names.
struct KwicFonts {
    QFont primary, primaryB, primaryI, primaryBI;  // first row
    QFont secondary, secondaryB;                   // second row
    QFont title, titleB;                           // columns 0 to 4 and 8, and the header
    QFont rowDummy;                                // sets only the row height of the two-row display

    // Derives the bold, italic and row-height fonts from "KwicColumnPrimary" and "KwicColumnSecondary", stores
    // them back in the font table under their names, and takes all nine.
    static KwicFonts FromTable();
};

}  // namespace zenko
