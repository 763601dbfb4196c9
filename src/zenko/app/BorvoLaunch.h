#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace engine {
class Corpus;
class KwicItem;
}  // namespace engine

namespace zenko {

// How the worksheet starts the tree editor on an item: the program and its two arguments, the corpus definition and
// the item's sentence id.
struct BorvoLaunch {
    QString program;  // empty when no Borvo is beside Tavik or on PATH
    QStringList arguments;

    // `name` is the program's stored name; the default is the editor's own.
    static BorvoLaunch For(const engine::Corpus& corpus, const engine::KwicItem& item,
                           const QString& name = QStringLiteral("Borvo.exe"));
    // Starts the editor, which lives on by itself; false, after telling the user, when it could not be started.
    bool Start(QWidget* parent) const;
};

}  // namespace zenko
