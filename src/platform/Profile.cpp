/*
 * Opens the shared settings in the platform's native format, under the current user's scope.
 */
#include "platform/Profile.h"

namespace platform {

std::unique_ptr<QSettings> OpenProfile() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf8(kOrganisation),
                                       QString::fromUtf8(kProgram));
}

}  // namespace platform
