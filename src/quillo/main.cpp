#include <QApplication>

#include "platform/Profile.h"
#include "quillo/CQuilloApp.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QString::fromUtf8(platform::kOrganisation));
    QApplication::setApplicationName(QStringLiteral("Quillo"));
    quillo::CQuilloApp quillo;
    quillo.InitInstance();
    const int result = QApplication::exec();
    quillo.ExitInstance();
    return result;
}
