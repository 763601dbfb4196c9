#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace kwicoption {

// Every user setting of the workbench, in the shared profile. Fields hold their initial values until Load, which
// takes each value's default where the profile lacks it. The main thread changes them; other threads read only
// the engine encoding, through its accessor.
class AppSettings {
public:
    // Section "Window".
    int windowLeft = 0, windowTop = 0, windowRight = 0, windowBottom = 0;
    int searchBarRectLeft = 0, searchBarRectTop = 0, searchBarRectRight = 0, searchBarRectBottom = 0;
    int shellBarRectLeft = 0, shellBarRectTop = 0, shellBarRectRight = 0, shellBarRectBottom = 0;
    QString shellBarColumnWidth;
    int childFrameWidth = 0, childFrameHeight = 0, childFrameState = 0;
    int splitterHeightKwic = 0;
    int splitterHeightDependency = 0;

    // Section "Settings".
    int showWordTip = 0;
    QString engineCmd = QStringLiteral("Trelk.exe");
    QString engineCmdWd = QStringLiteral(".");
    int engineShowLog = 0;
    QString engineTagCmd = QStringLiteral("Trelk.exe");
    int enginePreEraseFlag = 1;
    int contextQueryPre = 0;
    int contextQueryPost = 0;
    int contextQueryUnit = 0;
    QString engineLastCorpus;
    QString engineLastFilter;
    int compoundWordQueryMode = 0;
    int compoundWordDispMode = 0;
    int saveGridOnClose = 0;
    int useLastPOSCatOnly = 0;
    int propertyBoxRowHeight = 0;
    int showPhraseDelimiters = 0;
    std::array<int, 7> lineTag = {0, 4, 0, 0, 0, 0, 0};
    std::array<int, 7> sortKey = {0, 4, 0, 0, 0, 0, 0};
    int showShortPOSCat = 1;
    std::array<int, 9> colWidth = {50, 20, 0, 70, 0, 200, 60, 200, 0};
    std::array<QString, 9> colTitle = {"Index", "Check",  "Corpus", "Position", "RecordNo",
                                       "Left",  "Center", "Right",  "Bib"};

    // Section "Lunet".
    std::array<int, 7> candidatesColWidth = {70, 70, 70, 70, 70, 70, 70};
    int detailMode = 0;

    // Section "Borvo".
    int borvoWindowLeft = 0, borvoWindowTop = 0, borvoWindowRight = 0, borvoWindowBottom = 0;
    int dispMode = 0;

    // The window kit's dock layout, kept as it was stored.
    QByteArray dockState;

    // The dependency search page's phrases and the KWIC list's phrase pens 1 to 8, as 0x00BBGGRR.
    static constexpr std::array<std::uint32_t, 8> kPhraseColours = {0x32CD9A, 0x00A5FF, 0xFFFFE0, 0x6BB7BD,
                                                                    0x00FFFF, 0x9314FF, 0xEE82EE, 0xADDEFF};

    // "Engine.Encode": the encoding every conversion uses by default and the open command names. It always names an
    // encoding that the engine speaks: Load takes the default in place of any other name, and Set refuses one.
    static constexpr char kDefaultEngineEncode[] = "Shift_JIS";
    QString EngineEncode() const;
    // False, with the value unchanged, for a name that IsEngineEncoding refuses.
    bool SetEngineEncode(const QString& name);
    // The name that the last Load replaced by the default, once; null when there was none.
    std::optional<QString> TakeRejectedEngineEncode();

    // Sections "Window" and "Settings", the dock state, the fonts, then "Lunet" and "Borvo".
    void Load();
    void Load(QSettings& profile);
    // "Window", "Settings", the dock state and the fonts; not the editors' sections.
    void Save() const;
    void Save(QSettings& profile) const;
    void SaveLunetSettings() const;
    void SaveBorvoSettings() const;

    // "-%d%c +%d%c": the context sizes, in words (W) or sentences (S).
    std::string GetContextQueryText() const;
    // "%c %c": the query and display modes, "c" for compounds, "w" for words.
    std::string GetCompoundWordModes() const;

private:
    template <class Visitor>
    void VisitMain(Visitor& visit);
    template <class Visitor>
    void VisitLunet(Visitor& visit);
    template <class Visitor>
    void VisitBorvo(Visitor& visit);

    mutable std::mutex encodeMutex_;
    QString engineEncode_ = QStringLiteral("ShiftJIS");
    std::optional<QString> rejectedEngineEncode_;
};

// Whether the name is one of the engine's encodings, Shift_JIS, EUC_JP and UTF-8, under any name that ICU gives them.
bool IsEngineEncoding(const QString& name);

AppSettings& GetAppSettings();
// The value of "Engine.Encode" as a narrow text, always one of the engine's encodings; safe from any thread.
std::string GetEngineEncoding();

}  // namespace kwicoption
