#include "widgets/RecordFont.h"

#include <algorithm>
#include <cstdlib>

#include "kwicoption/CFontManager.h"
#include "platform/ui/Fonts.h"

namespace widgets {

QFont MakeFont(const kwicoption::FontRecord& record) {
    platform::ui::InstallFontSubstitutions();
    QFont font(record.Face());
    // A negative height is the character height, a positive one the cell height; both are taken as the pixel size.
    font.setPixelSize(std::max(1, std::abs(record.height)));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(record.weight, 1, 1000)));
    font.setItalic(record.italic != 0);
    font.setUnderline(record.underline != 0);
    font.setStrikeOut(record.strikeOut != 0);
    return font;
}

QFont MakeNamedFont(const QString& name) {
    return MakeFont(kwicoption::GetFontManager().GetFont(name));
}

}  // namespace widgets
