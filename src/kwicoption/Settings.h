/*
 * Defines one key object for each stored setting, tying a profile section and name to a member of
 * SettingValues, a default and, where given, a check. AppSettings reads and writes values through
 * these keys, and the type of the key fixes the type of the value. The address of a key is its
 * identity: a change is announced with that address, and Watch compares it with the address of the
 * key it was given. The keys are therefore inline, which gives each a single address in the whole
 * program, and they should be passed by reference and not copied.
 */
#pragma once

#include <QString>

#include <array>

#include "kwicoption/SettingKey.h"

namespace kwicoption {

// Whether the name is one of the engine's encodings, Shift_JIS, EUC_JP and UTF-8, under any name that ICU gives them.
bool IsEngineEncoding(const QString& name);

// Every stored setting of the workbench, in the order that the profile lists it, with its default and its check.
namespace setting {

// Section "Window".
inline const SettingKey<int> WindowLeft{"Window", "WindowLeft", &SettingValues::windowLeft, 0};
// The four edges are separate keys that each fall back to 0, so a profile without them yields an
// empty rectangle at the origin.
inline const SettingKey<int> WindowTop{"Window", "WindowTop", &SettingValues::windowTop, 0};
inline const SettingKey<int> WindowRight{"Window", "WindowRight", &SettingValues::windowRight, 0};
inline const SettingKey<int> WindowBottom{"Window", "WindowBottom", &SettingValues::windowBottom, 0};
inline const SettingKey<int> SearchBarRectLeft{"Window", "SearchBarRectLeft", &SettingValues::searchBarRectLeft, 0};
inline const SettingKey<int> SearchBarRectTop{"Window", "SearchBarRectTop", &SettingValues::searchBarRectTop, 0};
inline const SettingKey<int> SearchBarRectRight{"Window", "SearchBarRectRight", &SettingValues::searchBarRectRight, 0};
inline const SettingKey<int> SearchBarRectBottom{"Window", "SearchBarRectBottom", &SettingValues::searchBarRectBottom,
                                                 0};
inline const SettingKey<int> ShellBarRectLeft{"Window", "ShellBarRectLeft", &SettingValues::shellBarRectLeft, 0};
inline const SettingKey<int> ShellBarRectTop{"Window", "ShellBarRectTop", &SettingValues::shellBarRectTop, 0};
inline const SettingKey<int> ShellBarRectRight{"Window", "ShellBarRectRight", &SettingValues::shellBarRectRight, 0};
inline const SettingKey<int> ShellBarRectBottom{"Window", "ShellBarRectBottom", &SettingValues::shellBarRectBottom, 0};
// One text for the whole bar, unlike the KWIC widths, which are a list with a profile entry for
// each column. It is empty when the profile lacks it.
inline const SettingKey<QString> ShellBarColumnWidth{
    "Window", "ShellBarColumnWidth", &SettingValues::shellBarColumnWidth, {}};
inline const SettingKey<int> ChildFrameWidth{"Window", "ChildFrameWidth", &SettingValues::childFrameWidth, 0};
inline const SettingKey<int> ChildFrameHeight{"Window", "ChildFrameHeight", &SettingValues::childFrameHeight, 0};
inline const SettingKey<int> ChildFrameState{"Window", "ChildFrameState", &SettingValues::childFrameState, 0};
// The default is the largest 32-bit int, so adding even 1 to it overflows; compare or clamp it
// before doing arithmetic. A program that never loads the settings sees 0 instead, the initial
// value of the member.
inline const SettingKey<int> SplitterHeightKwic{"Window", "SplitterHeightKwic", &SettingValues::splitterHeightKwic,
                                                2147483647};
inline const SettingKey<int> SplitterHeightDependency{"Window", "SplitterHeightDependency",
                                                      &SettingValues::splitterHeightDependency, 0};

// Section "Settings".
inline const SettingKey<bool> ShowWordTip{"Settings", "View.ShowWordTip", &SettingValues::showWordTip, true};
inline const SettingKey<QString> EngineCmd{"Settings", "Engine.Cmd", &SettingValues::engineCmd,
                                           QStringLiteral("Trelk.exe")};
inline const SettingKey<QString> EngineCmdWd{"Settings", "Engine.CmdWd", &SettingValues::engineCmdWd,
                                             QStringLiteral(".")};
// The one key here with a check. Set returns false for a name that IsEngineEncoding refuses and
// leaves the value alone; Load takes the default instead and keeps the refused text for
// TakeRejectedEngineEncode.
inline const SettingKey<QString> EngineEncode{"Settings", "Engine.Encode", &SettingValues::engineEncode,
                                              QStringLiteral("Shift_JIS"), IsEngineEncoding};
inline const SettingKey<bool> EngineShowLog{"Settings", "Engine.ShowLog", &SettingValues::engineShowLog, false};
// Starts with the same program name as EngineCmd but is a value of its own, so changing one does
// not change the other.
inline const SettingKey<QString> EngineTagCmd{"Settings", "Engine.TagCmd", &SettingValues::engineTagCmd,
                                              QStringLiteral("Trelk.exe")};
inline const SettingKey<bool> EnginePreEraseFlag{"Settings", "Engine.PreEraseFlag", &SettingValues::enginePreEraseFlag,
                                                 true};
// Default and initial value differ: after Load a profile without the two sizes gives 1 and 1,
// while a program that never loads has 0 and 0. GetContextQueryText builds its text from these
// sizes and the unit.
inline const SettingKey<int> ContextQueryPre{"Settings", "Engine.ContextQuery.Pre", &SettingValues::contextQueryPre, 1};
inline const SettingKey<int> ContextQueryPost{"Settings", "Engine.ContextQuery.Post", &SettingValues::contextQueryPost,
                                              1};
// There is no check, so Set and Load accept any int here.
inline const SettingKey<int> ContextQueryUnit{"Settings", "Engine.ContextQuery.Unit", &SettingValues::contextQueryUnit,
                                              0};
inline const SettingKey<QString> EngineLastCorpus{
    "Settings", "Engine.LastCorpus", &SettingValues::engineLastCorpus, {}};
inline const SettingKey<QString> EngineLastFilter{
    "Settings", "Engine.LastFilter", &SettingValues::engineLastFilter, {}};
inline const SettingKey<bool> CompoundWordQueryMode{"Settings", "Engine.CompoundWord.QueryMode",
                                                    &SettingValues::compoundWordQueryMode, false};
inline const SettingKey<bool> CompoundWordDispMode{"Settings", "Engine.CompoundWord.DispMode",
                                                   &SettingValues::compoundWordDispMode, false};
inline const SettingKey<bool> SaveGridOnClose{"Settings", "General.SaveGridOnClose", &SettingValues::saveGridOnClose,
                                              true};
inline const SettingKey<bool> UseLastPOSCatOnly{"Settings", "General.UseLastPOSCatOnly",
                                                &SettingValues::useLastPOSCatOnly, false};
// A profile without this entry gives 14; before Load the value is 0.
inline const SettingKey<int> PropertyBoxRowHeight{"Settings", "General.PropertyBoxRowHeight",
                                                  &SettingValues::propertyBoxRowHeight, 14};
inline const SettingKey<bool> ShowPhraseDelimiters{"Settings", "General.ShowPhraseDelimiters",
                                                   &SettingValues::showPhraseDelimiters, true};
// The default is copied from a temporary SettingValues, so the list is written down once and an
// edit there changes both the initial value and the default. Here that is 4 for the second entry
// and 0 for the other six.
inline const SettingKey<std::array<int, 7>> LineTags{"Settings", "KwicView.LineTag-%1", &SettingValues::lineTag,
                                                     SettingValues{}.lineTag};
// Holds the same numbers as LineTags at first, but in a separate member with its own profile
// entries.
inline const SettingKey<std::array<int, 7>> SortKeys{"Settings", "Engine.SortKey-%1", &SettingValues::sortKey,
                                                     SettingValues{}.sortKey};
inline const SettingKey<bool> ShowShortPOSCat{"Settings", "KwicView.ShowShortPOSCat", &SettingValues::showShortPOSCat,
                                              true};
// Nine entries that line up with ColTitles: the first is "Index" at 50, the sixth "Left" at 200,
// and "Corpus", "RecordNo" and "Bib" have width 0. A new column needs an entry in both lists and a
// larger array size in both places.
inline const SettingKey<std::array<int, 9>> ColWidths{"Settings", "KwicView.ColWidth-%1", &SettingValues::colWidth,
                                                      SettingValues{}.colWidth};
inline const SettingKey<std::array<QString, 9>> ColTitles{"Settings", "KwicView.ColTitle-%1", &SettingValues::colTitle,
                                                          SettingValues{}.colTitle};

// Section "Lunet".
inline const SettingKey<std::array<int, 7>> CandidatesColWidths{
    "Lunet", "CandidatesTable.ColWidth-%1", &SettingValues::candidatesColWidth, SettingValues{}.candidatesColWidth};
// On by default after Load, off in a program that never loads. AppSettings::Save leaves this
// section out; SaveLunetSettings is the call that writes it.
inline const SettingKey<bool> DetailMode{"Lunet", "DetailMode", &SettingValues::detailMode, true};

// Section "Borvo".
inline const SettingKey<int> BorvoWindowLeft{"Borvo", "Window.WindowLeft", &SettingValues::borvoWindowLeft, 0};
// The "Window." prefix is part of the name inside section "Borvo", so these entries do not meet
// the "WindowTop" of section "Window". They are written by SaveBorvoSettings, not by Save.
inline const SettingKey<int> BorvoWindowTop{"Borvo", "Window.WindowTop", &SettingValues::borvoWindowTop, 0};
inline const SettingKey<int> BorvoWindowRight{"Borvo", "Window.WindowRight", &SettingValues::borvoWindowRight, 0};
inline const SettingKey<int> BorvoWindowBottom{"Borvo", "Window.WindowBottom", &SettingValues::borvoWindowBottom, 0};
inline const SettingKey<int> DispMode{"Borvo", "DispMode", &SettingValues::dispMode, 0};

}  // namespace setting
}  // namespace kwicoption
