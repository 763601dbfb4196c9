#pragma once

namespace zenko {

// How a worksheet leaves for a spreadsheet: where to, in which columns, and how each word is written.
struct ExportOptions {
    enum Destination { Excel = 0, Csv = 1 };
    enum Layout { SentenceWise = 0, ContextWise = 1, WordWise = 2 };

    int destination = Excel;
    int layout = SentenceWise;
    bool mixPos = false;       // each word as "morph/pos"
    bool wordSpacing = false;  // a blank after each word
};

}  // namespace zenko
