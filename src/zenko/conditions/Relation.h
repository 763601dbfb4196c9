#pragma once

namespace zenko {

// One relation separator's state: the character that joins its two neighbours and its two brackets. A bracket is
// hidden where it could never pair (before the first word, after the last), else off or shown.
struct Relation {
    enum Bracket { Hidden = 0, Off = 1, Open = 2, Close = 3 };

    // 0 until one is chosen; 0 and blank show as nothing.
    char relation = 0;
    // The left one closes a group that ends before the separator; the right one opens a group after it.
    Bracket left = Off;
    Bracket right = Off;

    // As condition text has it: blank and 0 are "*".
    char GetQueryChar() const { return relation == 0 || relation == ' ' ? '*' : relation; }
    void SetFromQueryChar(char c) { relation = c == '*' ? ' ' : c; }
    bool IsBlank() const { return relation == 0 || relation == ' '; }

    bool operator==(const Relation&) const = default;
};

}  // namespace zenko
