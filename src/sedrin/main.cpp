/*
 * Names the application before it builds the dialog, then runs that dialog modally and returns 0
 * however it closes.
 */
#include <QApplication>

#include "platform/Profile.h"
#include "sedrin/CSedrinDlg.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QString::fromUtf8(platform::kOrganisation));
    QApplication::setApplicationName(QStringLiteral("Sedrin"));
    sedrin::CSedrinDlg dialog;
    dialog.exec();
    return 0;
}
