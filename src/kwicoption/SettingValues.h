#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace kwicoption {

// The stored values, each holding its initial value: what a program that never loads the settings works with. Only
// AppSettings holds one, and its values are reached through the keys in Settings.h.
struct SettingValues {
    // Section "Window".
    int windowLeft = 0, windowTop = 0, windowRight = 0, windowBottom = 0;
    int searchBarRectLeft = 0, searchBarRectTop = 0, searchBarRectRight = 0, searchBarRectBottom = 0;
    int shellBarRectLeft = 0, shellBarRectTop = 0, shellBarRectRight = 0, shellBarRectBottom = 0;
    QString shellBarColumnWidth;
    int childFrameWidth = 0, childFrameHeight = 0, childFrameState = 0;
    int splitterHeightKwic = 0;
    int splitterHeightDependency = 0;

    // Section "Settings".
    bool showWordTip = false;
    QString engineCmd = QStringLiteral("Trelk.exe");
    QString engineCmdWd = QStringLiteral(".");
    QString engineEncode = QStringLiteral("ShiftJIS");
    bool engineShowLog = false;
    QString engineTagCmd = QStringLiteral("Trelk.exe");
    bool enginePreEraseFlag = true;
    int contextQueryPre = 0;
    int contextQueryPost = 0;
    int contextQueryUnit = 0;
    QString engineLastCorpus;
    QString engineLastFilter;
    bool compoundWordQueryMode = false;
    bool compoundWordDispMode = false;
    bool saveGridOnClose = false;
    bool useLastPOSCatOnly = false;
    int propertyBoxRowHeight = 0;
    bool showPhraseDelimiters = false;
    std::array<int, 7> lineTag = {0, 4, 0, 0, 0, 0, 0};
    std::array<int, 7> sortKey = {0, 4, 0, 0, 0, 0, 0};
    bool showShortPOSCat = true;
    std::array<int, 9> colWidth = {50, 20, 0, 70, 0, 200, 60, 200, 0};
    std::array<QString, 9> colTitle = {"Index", "Check",  "Corpus", "Position", "RecordNo",
                                       "Left",  "Center", "Right",  "Bib"};

    // Section "Lunet".
    std::array<int, 7> candidatesColWidth = {70, 70, 70, 70, 70, 70, 70};
    bool detailMode = false;

    // Section "Borvo".
    int borvoWindowLeft = 0, borvoWindowTop = 0, borvoWindowRight = 0, borvoWindowBottom = 0;
    int dispMode = 0;

    // The window kit's dock layout, kept as it was stored.
    QByteArray dockState;
};

}  // namespace kwicoption
