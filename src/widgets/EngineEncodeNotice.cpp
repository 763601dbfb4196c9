#include "widgets/EngineEncodeNotice.h"

#include "kwicoption/AppSettings.h"
#include "platform/ui/Prompt.h"

namespace widgets {

void ReportRejectedEngineEncode(QWidget* parent) {
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    const std::optional<QString> rejected = settings.TakeRejectedEngineEncode();
    if (!rejected) return;
    platform::ui::Prompt::Warning(
        QStringLiteral("Engine.Encode is \"%1\", which is none of the engine's encodings (Shift_JIS, EUC_JP, "
                       "UTF-8).\n%2 is used instead; choose another in Search Options.")
            .arg(*rejected, settings.Get(kwicoption::setting::EngineEncode)),
        parent);
}

}  // namespace widgets
