#include "zenko/worksheet/KwicFonts.h"

#include "kwicoption/CFontManager.h"
#include "widgets/RecordFont.h"

namespace zenko {

KwicFonts KwicFonts::FromTable() {
    using kwicoption::FontRecord;
    kwicoption::CFontManager& table = kwicoption::GetFontManager();
    const FontRecord primary = table.GetFont("KwicColumnPrimary");
    FontRecord derived = primary;
    derived.weight = 700;
    table.GetFont("KwicColumnPrimaryB") = derived;
    derived.italic = 1;
    table.GetFont("KwicColumnPrimaryBI") = derived;
    derived.weight = 400;
    table.GetFont("KwicColumnPrimaryI") = derived;
    derived.italic = 0;
    derived.height = primary.height * 2 + 5;
    derived.SetFace(QStringLiteral("Times New Roman"));
    table.GetFont("KwicRowDummy") = derived;
    FontRecord secondaryB = table.GetFont("KwicColumnSecondary");
    secondaryB.weight = 700;
    table.GetFont("KwicColumnSecondaryB") = secondaryB;

    using widgets::MakeNamedFont;
    KwicFonts fonts;
    fonts.primary = MakeNamedFont("KwicColumnPrimary");
    fonts.primaryB = MakeNamedFont("KwicColumnPrimaryB");
    fonts.primaryI = MakeNamedFont("KwicColumnPrimaryI");
    fonts.primaryBI = MakeNamedFont("KwicColumnPrimaryBI");
    fonts.secondary = MakeNamedFont("KwicColumnSecondary");
    fonts.secondaryB = MakeNamedFont("KwicColumnSecondaryB");
    fonts.title = MakeNamedFont("KwicColumnTitle");
    fonts.titleB = MakeNamedFont("KwicColumnTitleB");
    fonts.rowDummy = MakeNamedFont("KwicRowDummy");
    return fonts;
}

}  // namespace zenko
