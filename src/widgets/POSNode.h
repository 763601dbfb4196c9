#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace widgets {

// A node of a corpus's part-of-speech hierarchy: its name and its children, in file order.
struct POSNode {
    QString name;
    std::vector<POSNode> children;

    // A list file's lines: the number of commas that begin a line is its level, the rest its name. A line one level
    // deeper is a child of the line before; a jump of several levels is still one level deeper; a line that goes
    // back further than the lines before it opened is a child of the root.
    static POSNode Parse(const QStringList& lines);
};

}  // namespace widgets
