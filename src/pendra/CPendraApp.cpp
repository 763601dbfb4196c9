/*
 * Names the application for Qt, runs the wizard modally and, only when it is accepted, opens the
 * converter's window from the same sheet; cancelling also returns 0.
 */
#include "pendra/CPendraApp.h"

#include "pendra/CPendraSheet.h"
#include "platform/Profile.h"
#include "widgets/CShellView.h"

namespace pendra {

CPendraApp::CPendraApp(int& argc, char** argv) : application_(argc, argv) {
    QApplication::setOrganizationName(QString::fromUtf8(platform::kOrganisation));
    QApplication::setApplicationName(QStringLiteral("Pendra"));
}

int CPendraApp::Run() {
    CPendraSheet sheet;
    if (sheet.exec() != QDialog::Accepted) return 0;
    const auto view = sheet.RunConverter();
    view->exec();
    return 0;
}

}  // namespace pendra
