#include "kwicoption/AppSettings.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <utility>

#include "kwicoption/CFontManager.h"
#include "platform/Profile.h"

namespace kwicoption {
namespace {

const QString kDockState = QStringLiteral("DockState/Dock");

class Loader {
public:
    explicit Loader(QSettings& profile) : profile_(profile) {}
    void Section(const char* name) {
        if (!profile_.group().isEmpty()) profile_.endGroup();
        profile_.beginGroup(QString::fromLatin1(name));
    }
    void Int(const QString& name, int& value, int fallback) { value = profile_.value(name, fallback).toInt(); }
    void Int(const QString& name, int& value) { Int(name, value, value); }
    void Text(const QString& name, QString& value, const QString& fallback) {
        value = profile_.value(name, fallback).toString();
    }
    void Text(const QString& name, QString& value) { Text(name, value, value); }
    ~Loader() {
        if (!profile_.group().isEmpty()) profile_.endGroup();
    }

private:
    QSettings& profile_;
};

class Saver {
public:
    explicit Saver(QSettings& profile) : profile_(profile) {}
    void Section(const char* name) {
        if (!profile_.group().isEmpty()) profile_.endGroup();
        profile_.beginGroup(QString::fromLatin1(name));
    }
    void Int(const QString& name, int& value, int = 0) { profile_.setValue(name, value); }
    void Text(const QString& name, QString& value, const QString& = {}) { profile_.setValue(name, value); }
    ~Saver() {
        if (!profile_.group().isEmpty()) profile_.endGroup();
    }

private:
    QSettings& profile_;
};

QString Numbered(const char* name, int i) {
    return QString::fromLatin1(name).arg(i);
}

}  // namespace

// Each value once, with its default; the initial values are the fields' own.
template <class Visitor>
void AppSettings::VisitMain(Visitor& visit) {
    visit.Section("Window");
    visit.Int("WindowLeft", windowLeft, 0);
    visit.Int("WindowTop", windowTop, 0);
    visit.Int("WindowRight", windowRight, 0);
    visit.Int("WindowBottom", windowBottom, 0);
    visit.Int("SearchBarRectLeft", searchBarRectLeft, 0);
    visit.Int("SearchBarRectTop", searchBarRectTop, 0);
    visit.Int("SearchBarRectRight", searchBarRectRight, 0);
    visit.Int("SearchBarRectBottom", searchBarRectBottom, 0);
    visit.Int("ShellBarRectLeft", shellBarRectLeft, 0);
    visit.Int("ShellBarRectTop", shellBarRectTop, 0);
    visit.Int("ShellBarRectRight", shellBarRectRight, 0);
    visit.Int("ShellBarRectBottom", shellBarRectBottom, 0);
    visit.Text("ShellBarColumnWidth", shellBarColumnWidth, QString());
    visit.Int("ChildFrameWidth", childFrameWidth, 0);
    visit.Int("ChildFrameHeight", childFrameHeight, 0);
    visit.Int("ChildFrameState", childFrameState, 0);
    visit.Int("SplitterHeightKwic", splitterHeightKwic, 2147483647);
    visit.Int("SplitterHeightDependency", splitterHeightDependency, 0);

    visit.Section("Settings");
    visit.Int("View.ShowWordTip", showWordTip, 1);
    visit.Text("Engine.Cmd", engineCmd, QStringLiteral("Trelk.exe"));
    visit.Text("Engine.CmdWd", engineCmdWd, QStringLiteral("."));
    QString encode = EngineEncode();
    visit.Text("Engine.Encode", encode, QString::fromLatin1(kDefaultEngineEncode));
    if (!SetEngineEncode(encode)) {
        rejectedEngineEncode_ = encode;
        SetEngineEncode(QString::fromLatin1(kDefaultEngineEncode));
    }
    visit.Int("Engine.ShowLog", engineShowLog, 0);
    visit.Text("Engine.TagCmd", engineTagCmd, QStringLiteral("Trelk.exe"));
    visit.Int("Engine.PreEraseFlag", enginePreEraseFlag, 1);
    visit.Int("Engine.ContextQuery.Pre", contextQueryPre, 1);
    visit.Int("Engine.ContextQuery.Post", contextQueryPost, 1);
    visit.Int("Engine.ContextQuery.Unit", contextQueryUnit, 0);
    visit.Text("Engine.LastCorpus", engineLastCorpus, QString());
    visit.Text("Engine.LastFilter", engineLastFilter, QString());
    visit.Int("Engine.CompoundWord.QueryMode", compoundWordQueryMode, 0);
    visit.Int("Engine.CompoundWord.DispMode", compoundWordDispMode, 0);
    visit.Int("General.SaveGridOnClose", saveGridOnClose, 1);
    visit.Int("General.UseLastPOSCatOnly", useLastPOSCatOnly, 0);
    visit.Int("General.PropertyBoxRowHeight", propertyBoxRowHeight, 14);
    visit.Int("General.ShowPhraseDelimiters", showPhraseDelimiters, 1);
    for (int i = 0; i < 7; ++i) visit.Int(Numbered("KwicView.LineTag-%1", i), lineTag[std::size_t(i)]);
    for (int i = 0; i < 7; ++i) visit.Int(Numbered("Engine.SortKey-%1", i), sortKey[std::size_t(i)]);
    visit.Int("KwicView.ShowShortPOSCat", showShortPOSCat);
    for (int i = 0; i < 9; ++i) visit.Int(Numbered("KwicView.ColWidth-%1", i), colWidth[std::size_t(i)]);
    for (int i = 0; i < 9; ++i) visit.Text(Numbered("KwicView.ColTitle-%1", i), colTitle[std::size_t(i)]);
}

template <class Visitor>
void AppSettings::VisitLunet(Visitor& visit) {
    visit.Section("Lunet");
    for (int i = 0; i < 7; ++i) {
        visit.Int(Numbered("CandidatesTable.ColWidth-%1", i), candidatesColWidth[std::size_t(i)]);
    }
    visit.Int("DetailMode", detailMode, 1);
}

template <class Visitor>
void AppSettings::VisitBorvo(Visitor& visit) {
    visit.Section("Borvo");
    visit.Int("Window.WindowLeft", borvoWindowLeft, 0);
    visit.Int("Window.WindowTop", borvoWindowTop, 0);
    visit.Int("Window.WindowRight", borvoWindowRight, 0);
    visit.Int("Window.WindowBottom", borvoWindowBottom, 0);
    visit.Int("DispMode", dispMode, 0);
}

QString AppSettings::EngineEncode() const {
    const std::lock_guard lock(encodeMutex_);
    return engineEncode_;
}

bool AppSettings::SetEngineEncode(const QString& name) {
    if (!IsEngineEncoding(name)) return false;
    const std::lock_guard lock(encodeMutex_);
    engineEncode_ = name;
    return true;
}

std::optional<QString> AppSettings::TakeRejectedEngineEncode() {
    return std::exchange(rejectedEngineEncode_, std::nullopt);
}

namespace {

// ICU's own name of the converter, empty when it has none: aliases such as "ShiftJIS" and "shift-jis" give one name.
std::string CanonicalEncodingName(const std::string& name) {
    if (name.empty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(name.c_str(), &status);
    std::string canonical = U_SUCCESS(status) ? ucnv_getName(converter, &status) : "";
    if (converter) ucnv_close(converter);
    return U_SUCCESS(status) ? canonical : std::string();
}

}  // namespace

bool IsEngineEncoding(const QString& name) {
    static const std::array<std::string, 3> engineNames = {
        CanonicalEncodingName("Shift_JIS"), CanonicalEncodingName("EUC_JP"), CanonicalEncodingName("UTF-8")};
    const std::string canonical = CanonicalEncodingName(name.toStdString());
    return !canonical.empty() && std::find(engineNames.begin(), engineNames.end(), canonical) != engineNames.end();
}

void AppSettings::Load() {
    Load(*platform::OpenProfile());
}

void AppSettings::Load(QSettings& profile) {
    {
        Loader loader(profile);
        VisitMain(loader);
    }
    dockState = profile.value(kDockState).toByteArray();
    GetFontManager().LoadFromRegistry(profile);
    Loader loader(profile);
    VisitLunet(loader);
    VisitBorvo(loader);
}

void AppSettings::Save() const {
    Save(*platform::OpenProfile());
}

// The visitors take the fields by reference for loading; the saver only reads them.
void AppSettings::Save(QSettings& profile) const {
    auto& self = const_cast<AppSettings&>(*this);
    {
        Saver saver(profile);
        self.VisitMain(saver);
    }
    profile.setValue(kDockState, dockState);
    GetFontManager().SaveToRegistry(profile);
}

void AppSettings::SaveLunetSettings() const {
    const auto profile = platform::OpenProfile();
    Saver saver(*profile);
    const_cast<AppSettings&>(*this).VisitLunet(saver);
}

void AppSettings::SaveBorvoSettings() const {
    const auto profile = platform::OpenProfile();
    Saver saver(*profile);
    const_cast<AppSettings&>(*this).VisitBorvo(saver);
}

std::string AppSettings::GetContextQueryText() const {
    const char unit = contextQueryUnit == 1 ? 'W' : 'S';
    return "-" + std::to_string(contextQueryPre) + unit + " +" + std::to_string(contextQueryPost) + unit;
}

std::string AppSettings::GetCompoundWordModes() const {
    return std::string(1, compoundWordQueryMode ? 'c' : 'w') + ' ' + (compoundWordDispMode ? 'c' : 'w');
}

AppSettings& GetAppSettings() {
    static AppSettings settings;
    return settings;
}

std::string GetEngineEncoding() {
    return GetAppSettings().EngineEncode().toStdString();
}

}  // namespace kwicoption
