/*
 * Runs the editor inside Qt's event loop, passing on the arguments after the program name and
 * returning 1 when InitInstance declines.
 */
#include <QApplication>

#include "borvo/CBorvoApp.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    borvo::CBorvoApp borvo;
    if (!borvo.InitInstance(QApplication::arguments().mid(1))) return 1;
    const int result = QApplication::exec();
    borvo.ExitInstance();
    return result;
}
