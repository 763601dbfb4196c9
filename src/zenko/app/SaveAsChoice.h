#pragma once

#include <QString>

class QWidget;

namespace zenko {

class CZenkoDoc;

// What the Save As dialog ended with: a path, and the number of the filter chosen, from 1. Filters 2 to 8 are the
// engine's corpus formats; the others save the worksheet itself.
struct SaveAsChoice {
    static constexpr int kWorksheet = 1;
    static constexpr int kAllFiles = 9;

    QString path;  // empty: cancelled
    int filter = kWorksheet;

    bool IsEngineFormat() const { return filter > kWorksheet && filter < kAllFiles; }

    // The save dialog over the nine filters, starting at the document's path or at its title with ".kwc".
    static SaveAsChoice Ask(const CZenkoDoc& document, const QString& title, QWidget* parent);
    static QString Filters();
};

}  // namespace zenko
