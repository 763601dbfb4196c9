#pragma once

// The runner's control ids; each control's objectName is its id.
namespace sedrin::ids {

// Files: each field with the button that browses for it, and the buttons that open a file in the editor.
inline constexpr int kInputFile = 1000;
inline constexpr int kBrowseInput = 1001;
inline constexpr int kOutputFile = 1002;
inline constexpr int kBrowseOutput = 1003;
inline constexpr int kEditInput = 1029;
inline constexpr int kEditOutput = 1024;
inline constexpr int kUseResourceFile = 1027;
inline constexpr int kResourceFile = 1025;
inline constexpr int kBrowseResource = 1026;
inline constexpr int kEditResource = 1030;

// Layer settings
inline constexpr int kOutputFormat = 1007;
inline constexpr int kInputLayer = 1004;
inline constexpr int kOutputLayer = 1005;
inline constexpr int kNeMode = 1012;
inline constexpr int kAnalyzerType = 1023;

// Model Files
inline constexpr int kParserModelFile = 1008;
inline constexpr int kBrowseParserModel = 1009;
inline constexpr int kChunkerModelFile = 1010;
inline constexpr int kBrowseChunkerModel = 1011;
inline constexpr int kNeModelFile = 1013;
inline constexpr int kBrowseNeModel = 1014;
inline constexpr int kChasenrcFile = 1019;
inline constexpr int kBrowseChasenrc = 1020;
inline constexpr int kMecabrcFile = 1021;
inline constexpr int kBrowseMecabrc = 1022;

// The buttons' row.
inline constexpr int kShowVersion = 1006;
inline constexpr int kSaveResourceFile = 1031;
inline constexpr int kRun = 1028;
inline constexpr int kExit = 2;

// The about command on the dialog's context menu.
inline constexpr int kAbout = 16;

}  // namespace sedrin::ids
