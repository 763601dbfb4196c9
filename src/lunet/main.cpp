/*
 * Starts the editor, runs its event loop and returns the loop's result, or 1 when InitInstance
 * fails.
 */
#include <QApplication>

#include "lunet/CLunetApp.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    lunet::CLunetApp lunet;
    if (!lunet.InitInstance(QApplication::arguments().mid(1))) return 1;
    const int result = QApplication::exec();
    lunet.ExitInstance();
    return result;
}
