/*
 * Runs the Qt event loop between InitInstance and ExitInstance, and returns 1 when InitInstance
 * fails.
 */
#include <QApplication>

#include "zenko/app/CZenkoApp.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    zenko::CZenkoApp tavik;
    if (!tavik.InitInstance(QApplication::arguments().mid(1))) return 1;
    const int result = QApplication::exec();
    tavik.ExitInstance();
    return result;
}
