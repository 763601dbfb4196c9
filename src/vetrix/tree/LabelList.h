#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "engine/text/Encoding.h"

namespace vetrix {

// The dependency labels of a corpus, in order. A label beginning with "*" keeps its index but is not offered.
class LabelList {
public:
    struct Offer {
        int index;
        QString text;
    };

    // Splits at line feeds, skipping empty pieces.
    void SetDependencyTypes(const QString& text);
    void SetLabels(QStringList labels) { labels_ = std::move(labels); }
    // Every label followed by a line feed.
    QString GetDependencyTypes() const;
    const QStringList& Labels() const { return labels_; }
    bool IsEmpty() const { return labels_.isEmpty(); }
    // The labels a menu offers, each with its index.
    std::vector<Offer> Offers() const;
    // The label's character as an arrow stores it: the first byte of its first character in the encoding.
    std::optional<char> LabelChar(int index, const engine::Encoding& encoding) const;

private:
    QStringList labels_;
};

}  // namespace vetrix
