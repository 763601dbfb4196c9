#pragma once

class QPrinter;

namespace zenko {

// The page and printer that Printer Settings chose, which every later print of the program starts from.
class PrintSetup {
public:
    static void ApplyTo(QPrinter& printer);
    static void TakeFrom(const QPrinter& printer);
};

}  // namespace zenko
