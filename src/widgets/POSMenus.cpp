#include "widgets/POSMenus.h"

#include <QFile>
#include <QMenu>

#include <iterator>
#include <map>
#include <vector>

#include "engine/model/Corpus.h"
#include "engine/text/TextLines.h"
#include "platform/Positions.h"
#include "platform/ui/Prompt.h"
#include "widgets/POSNode.h"

namespace widgets {
namespace {

struct POSMenu {
    POSNode root;
    std::vector<QString> paths;
};

// POSMenuTable and POSPathTable in one: a corpus's hierarchy and its leaves' paths.
std::map<QString, POSMenu>& Menus() {
    static std::map<QString, POSMenu> menus;
    return menus;
}

void CollectPaths(const POSNode& node, const QString& prefix, bool ownNameOnly, std::vector<QString>& paths) {
    const QString name = node.name.contains(u'*') ? QStringLiteral("*") : node.name;
    const QString path = prefix.isEmpty() ? name : prefix + u'-' + name;
    if (node.children.empty()) {
        paths.push_back(ownNameOnly ? name : path);
        return;
    }
    for (const POSNode& child : node.children) CollectPaths(child, path, ownNameOnly, paths);
}

void AddEntries(const POSNode& node, QMenu* menu, int& leaf) {
    for (const POSNode& child : node.children) {
        if (child.children.empty()) {
            menu->addAction(child.name)->setData(leaf++);
            continue;
        }
        AddEntries(child, menu->addMenu(child.name), leaf);
    }
}

void AppendText(const POSNode& node, int level, QString& text) {
    for (const POSNode& child : node.children) {
        if (!child.name.isEmpty()) text += QString(level, u'\t') + child.name + u'\n';
        AppendText(child, level + 1, text);
    }
}

}  // namespace

void SetPOSList(const QString& corpusName, const QStringList& lines, int posType) {
    POSMenu menu{POSNode::Parse(lines), {}};
    // The root has no name, so the paths start at its children.
    for (const POSNode& child : menu.root.children) CollectPaths(child, QString(), posType == 1, menu.paths);
    Menus()[corpusName] = std::move(menu);
}

void ReadPOSList(const engine::Corpus& corpus) {
    QStringList lines;
    if (QFile::exists(corpus.posListPath)) {
        QString reason;
        if (auto read = engine::ReadTextLines(corpus.posListPath, engine::Encoding("MS932"), &reason)) {
            lines = std::move(*read);
        } else {
            platform::ui::Prompt::Warning(
                QStringLiteral("Error while reading %1 near line %2\n%3").arg(corpus.posListPath).arg(0).arg(reason));
        }
    }
    SetPOSList(corpus.corpusName, lines, corpus.posType);
}

bool HasPOSMenu(const QString& corpusName) {
    return Menus().contains(corpusName);
}

QMenu* BuildPOSMenu(const QString& corpusName, QWidget* parent) {
    const auto found = Menus().find(corpusName);
    if (found == Menus().end()) return nullptr;
    auto* menu = new QMenu(parent);
    int leaf = 0;
    AddEntries(found->second.root, menu, leaf);
    return menu;
}

QString POSPath(const QString& corpusName, int leaf) {
    const auto found = Menus().find(corpusName);
    if (found == Menus().end() || leaf < 0 || leaf >= platform::IntSize(found->second.paths)) return {};
    return *std::next(found->second.paths.begin(), leaf);
}

int POSLeafCount(const QString& corpusName) {
    const auto found = Menus().find(corpusName);
    return found == Menus().end() ? 0 : platform::IntSize(found->second.paths);
}

QString POSListText(const QString& corpusName) {
    QString text;
    if (const auto found = Menus().find(corpusName); found != Menus().end()) AppendText(found->second.root, 0, text);
    return text;
}

void ClearPOSMenus() {
    Menus().clear();
}

}  // namespace widgets
