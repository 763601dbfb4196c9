#pragma once

#include <QString>

class QMenu;
class QWidget;

namespace engine {
class Corpus;
}

// The part-of-speech menus of the corpora, kept for the whole process by corpus name: a hierarchy read from each
// corpus's list file, and for each leaf, numbered depth first, the path that choosing it puts into a condition.
// Main thread only.
namespace widgets {

inline const QString kDefaultPOSList = QStringLiteral("POSList");

// Reads the corpus's part-of-speech list file (code page 932) and replaces that corpus's menu. A file that cannot
// be opened gives an empty menu; one that cannot be read says so and keeps what was read.
void ReadPOSList(const engine::Corpus& corpus);
// Replaces a menu from lines already read; with the part-of-speech type 1 a leaf's path is its own name only.
void SetPOSList(const QString& corpusName, const QStringList& lines, int posType);
bool HasPOSMenu(const QString& corpusName);
// A new menu of the hierarchy, owned by the parent; each leaf's action holds its number as data. Null without a
// menu for the corpus.
QMenu* BuildPOSMenu(const QString& corpusName, QWidget* parent);
// The path of leaf k; empty when there is none.
QString POSPath(const QString& corpusName, int leaf);
int POSLeafCount(const QString& corpusName);
// The hierarchy as indented text: a tab per level below the top, a name and a line feed.
QString POSListText(const QString& corpusName);
void ClearPOSMenus();

}  // namespace widgets
