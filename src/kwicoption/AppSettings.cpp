/*
 * Moves the application's settings between an AppSettings object and a QSettings profile. Each
 * section has one visitor that names its keys, and loading and saving run that same visitor, so
 * both agree on what is stored and under which path. Load reads all three sections, the dock state
 * and the fonts. Saving is split: Save writes the main section, the dock state and the fonts, and
 * the other two sections have savers of their own. A loaded value must pass its key's check before
 * it is set.
 */
#include "kwicoption/AppSettings.h"

#include <unicode/ucnv.h>

#include <algorithm>

#include "kwicoption/CFontManager.h"
#include "platform/Profile.h"

namespace kwicoption {
namespace {

const QString kDockState = QStringLiteral("DockState/Dock");

// Each section's keys in the order that Load and Save take them.
template <class Visit>
void VisitMain(Visit&& visit) {
    // The keys differ in value type, so `visit` must be a generic callable. A key added here is
    // both loaded and saved.
    visit(setting::WindowLeft);
    visit(setting::WindowTop);
    visit(setting::WindowRight);
    visit(setting::WindowBottom);
    visit(setting::SearchBarRectLeft);
    visit(setting::SearchBarRectTop);
    visit(setting::SearchBarRectRight);
    visit(setting::SearchBarRectBottom);
    visit(setting::ShellBarRectLeft);
    visit(setting::ShellBarRectTop);
    visit(setting::ShellBarRectRight);
    visit(setting::ShellBarRectBottom);
    visit(setting::ShellBarColumnWidth);
    visit(setting::ChildFrameWidth);
    visit(setting::ChildFrameHeight);
    visit(setting::ChildFrameState);
    visit(setting::SplitterHeightKwic);
    visit(setting::SplitterHeightDependency);
    visit(setting::ShowWordTip);
    visit(setting::EngineCmd);
    visit(setting::EngineCmdWd);
    visit(setting::EngineEncode);
    visit(setting::EngineShowLog);
    visit(setting::EngineTagCmd);
    visit(setting::EnginePreEraseFlag);
    visit(setting::ContextQueryPre);
    visit(setting::ContextQueryPost);
    visit(setting::ContextQueryUnit);
    visit(setting::EngineLastCorpus);
    visit(setting::EngineLastFilter);
    visit(setting::CompoundWordQueryMode);
    visit(setting::CompoundWordDispMode);
    visit(setting::SaveGridOnClose);
    visit(setting::UseLastPOSCatOnly);
    visit(setting::PropertyBoxRowHeight);
    visit(setting::ShowPhraseDelimiters);
    visit(setting::LineTags);
    visit(setting::SortKeys);
    visit(setting::ShowShortPOSCat);
    visit(setting::ColWidths);
    visit(setting::ColTitles);
}

template <class Visit>
void VisitLunet(Visit&& visit) {
    visit(setting::CandidatesColWidths);
    visit(setting::DetailMode);
}

template <class Visit>
void VisitBorvo(Visit&& visit) {
    visit(setting::BorvoWindowLeft);
    visit(setting::BorvoWindowTop);
    visit(setting::BorvoWindowRight);
    visit(setting::BorvoWindowBottom);
    visit(setting::DispMode);
}

// Integers are stored as numbers, flags as 0 or 1, texts as strings, and a list as one value an entry.
QString Path(const char* section, const QString& name) {
    return QString::fromLatin1(section) + u'/' + name;
}

// The fallback stands in for a missing entry only. A stored text that is not a number, such as
// "abc", reads as 0, and it is then up to the key's check to refuse it.
int Read(const QSettings& profile, const QString& path, int fallback) {
    return profile.value(path, fallback).toInt();
}
bool Read(const QSettings& profile, const QString& path, bool fallback) {
    return profile.value(path, fallback ? 1 : 0).toInt() != 0;
}
QString Read(const QSettings& profile, const QString& path, const QString& fallback) {
    return profile.value(path, fallback).toString();
}
// The overloads for single values must stay above this one: the call for each entry has arguments
// whose types do not lead lookup back to this namespace, so an overload declared later would not
// be found.
template <class T, std::size_t N>
std::array<T, N> Read(const QSettings& profile, const QString& path, const std::array<T, N>& fallback) {
    std::array<T, N> values;
    // The index takes the place of the path's "%1" marker, so a name like "Width%1" would be
    // stored as Width0, Width1 and so on. Each missing entry falls back by itself.
    for (std::size_t i = 0; i < N; ++i) values[i] = Read(profile, path.arg(i), fallback[i]);
    return values;
}

void Write(QSettings& profile, const QString& path, int value) {
    profile.setValue(path, value);
}
void Write(QSettings& profile, const QString& path, bool value) {
    profile.setValue(path, value ? 1 : 0);
}
void Write(QSettings& profile, const QString& path, const QString& value) {
    profile.setValue(path, value);
}
template <class T, std::size_t N>
void Write(QSettings& profile, const QString& path, const std::array<T, N>& values) {
    for (std::size_t i = 0; i < N; ++i) Write(profile, path.arg(i), values[i]);
}

template <class T>
QString PathOf(const SettingKey<T>& key) {
    return Path(key.section, QString::fromLatin1(key.name));
}

}  // namespace

// A value that the key's check refuses gives way to the default; a refused encoding is kept to be told.
template <class T>
void AppSettings::LoadValue(QSettings& profile, const SettingKey<T>& key) {
    T value = Read(profile, PathOf(key), key.fallback);
    // A list is judged as a whole, so one that is refused loses all its entries to the default.
    if (!key.Accepts(value)) {
        if constexpr (std::is_same_v<T, QString>) {
            // Keys are told apart by address, which works because the visitor passes the key
            // object itself by reference. The `if constexpr` is needed since for other types the
            // two pointers could not be compared. The refused text has to be copied before the
            // default overwrites it.
            if (&key == &setting::EngineEncode) rejectedEngineEncode_ = value;
        }
        value = key.fallback;
    }
    Set(key, std::move(value));
}

QByteArray AppSettings::DockState() const {
    // The copy to return is made while the lock is held.
    const std::lock_guard lock(mutex_);
    return values_.dockState;
}

void AppSettings::SetDockState(const QByteArray& state) {
    const std::lock_guard lock(mutex_);
    values_.dockState = state;
}

std::optional<QString> AppSettings::TakeRejectedEngineEncode() {
    // Hands the refused name over once: a second call gives nothing until another load refuses
    // one.
    return std::exchange(rejectedEngineEncode_, std::nullopt);
}

namespace {

// ICU's own name of the converter, empty when it has none: aliases such as "ShiftJIS" and "shift-jis" give one name.
std::string CanonicalEncodingName(const std::string& name) {
    if (name.empty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(name.c_str(), &status);
    // The name belongs to the converter, so it is copied into a string before the converter is
    // closed. ucnv_getName can fail as well, hence the second look at the status below.
    std::string canonical = U_SUCCESS(status) ? ucnv_getName(converter, &status) : "";
    if (converter) ucnv_close(converter);
    return U_SUCCESS(status) ? canonical : std::string();
}

}  // namespace

bool IsEngineEncoding(const QString& name) {
    static const std::array<std::string, 3> engineNames = {
        CanonicalEncodingName("Shift_JIS"), CanonicalEncodingName("EUC_JP"), CanonicalEncodingName("UTF-8")};
    const std::string canonical = CanonicalEncodingName(name.toStdString());
    // Without the test for empty, an unknown name would match an engine encoding for which ICU has
    // no converter either, as both give an empty string.
    return !canonical.empty() && std::find(engineNames.begin(), engineNames.end(), canonical) != engineNames.end();
}

void AppSettings::Load() {
    Load(*platform::OpenProfile());
}

void AppSettings::Load(QSettings& profile) {
    const auto load = [&](const auto& key) { LoadValue(profile, key); };
    VisitMain(load);
    SetDockState(profile.value(kDockState).toByteArray());
    GetFontManager().LoadFromRegistry(profile);
    VisitLunet(load);
    VisitBorvo(load);
}

void AppSettings::Save() const {
    Save(*platform::OpenProfile());
}

void AppSettings::Save(QSettings& profile) const {
    VisitMain([&](const auto& key) { Write(profile, PathOf(key), Get(key)); });
    profile.setValue(kDockState, DockState());
    GetFontManager().SaveToRegistry(profile);
}

void AppSettings::SaveLunetSettings() const {
    const auto profile = platform::OpenProfile();
    VisitLunet([&](const auto& key) { Write(*profile, PathOf(key), Get(key)); });
}

void AppSettings::SaveBorvoSettings() const {
    const auto profile = platform::OpenProfile();
    VisitBorvo([&](const auto& key) { Write(*profile, PathOf(key), Get(key)); });
}

std::string AppSettings::GetContextQueryText() const {
    // A unit of 1 gives 'W' and any other value 'S': 5 before and 3 after with unit 1 make "-5W
    // +3W".
    const char unit = Get(setting::ContextQueryUnit) == 1 ? 'W' : 'S';
    return "-" + std::to_string(Get(setting::ContextQueryPre)) + unit + " +" +
           std::to_string(Get(setting::ContextQueryPost)) + unit;
}

std::string AppSettings::GetCompoundWordModes() const {
    // The query mode comes first: on for the query and off for the display gives "c w".
    return std::string(1, Get(setting::CompoundWordQueryMode) ? 'c' : 'w') + ' ' +
           (Get(setting::CompoundWordDispMode) ? 'c' : 'w');
}

AppSettings& GetAppSettings() {
    static AppSettings settings;
    return settings;
}

std::string GetEngineEncoding() {
    return GetAppSettings().Get(setting::EngineEncode).toStdString();
}

}  // namespace kwicoption
