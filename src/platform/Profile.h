#pragma once

#include <QSettings>

#include <memory>

namespace platform {

// The user's profile that every program of the workbench shares: the main program's settings, by section.
inline constexpr char kOrganisation[] = "Ordell Labs Co.,Ltd.";
inline constexpr char kProgram[] = "Tavik";

std::unique_ptr<QSettings> OpenProfile();

}  // namespace platform
