#pragma once

#include <QApplication>

namespace pendra {

// The program: the wizard, and after Finish the run window that loads the corpus. It ends when that closes.
class CPendraApp {
public:
    CPendraApp(int& argc, char** argv);

    int Run();

private:
    QApplication application_;
};

}  // namespace pendra
