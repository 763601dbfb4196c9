#pragma once

// The wizard's control ids, a namespace per page, since the pages give the same numbers to different fields. Each
// control's objectName is its id.
namespace pendra::ids {

// Corpus Definition File Settings
namespace definition {
inline constexpr int kCreate = 1000;
inline constexpr int kModify = 1001;
inline constexpr int kCopy = 1002;
}  // namespace definition

// Source Settings
namespace source {
inline constexpr int kSourceFile = 1000;
inline constexpr int kBrowseSource = 1001;
inline constexpr int kSourceType = 1008;
inline constexpr int kSpacing = 1010;
inline constexpr int kLexiconFile = 1015;
inline constexpr int kBrowseLexicon = 1016;
inline constexpr int kLexiconType = 1017;
}  // namespace source

// Database Settings
namespace database {
inline constexpr int kCheckDatabases = 1001;
inline constexpr int kCorpusName = 1002;
inline constexpr int kServer = 1003;
inline constexpr int kDatabases = 1004;
inline constexpr int kUser = 1005;
inline constexpr int kPassword = 1006;
}  // namespace database

// Other Settings
namespace other {
inline constexpr int kAttributes = 1004;
inline constexpr int kPosType = 1009;
inline constexpr int kPosList = 1011;
inline constexpr int kBrowsePos = 1012;
inline constexpr int kDependencyList = 1013;
inline constexpr int kBrowseDependencies = 1014;
inline constexpr int kEditPos = 1018;
inline constexpr int kEditDependencies = 1020;
}  // namespace other

}  // namespace pendra::ids
