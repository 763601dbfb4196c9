#pragma once

class QWidget;

namespace widgets {

// Tells the user, once after the settings are loaded, that "Engine.Encode" named an encoding that the engine does
// not speak and that the default is used instead. Nothing when the setting was sound.
void ReportRejectedEngineEncode(QWidget* parent = nullptr);

}  // namespace widgets
