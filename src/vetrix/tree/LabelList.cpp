#include "vetrix/tree/LabelList.h"

namespace vetrix {

void LabelList::SetDependencyTypes(const QString& text) {
    labels_ = text.split(u'\n', Qt::SkipEmptyParts);
}

QString LabelList::GetDependencyTypes() const {
    QString text;
    for (const QString& label : labels_) text += label + u'\n';
    return text;
}

std::vector<LabelList::Offer> LabelList::Offers() const {
    std::vector<Offer> offers;
    for (int i = 0; i < labels_.size(); ++i) {
        if (!labels_[i].startsWith(u'*')) offers.push_back({i, labels_[i]});
    }
    return offers;
}

std::optional<char> LabelList::LabelChar(int index, const engine::Encoding& encoding) const {
    if (index < 0 || index >= labels_.size() || labels_[index].isEmpty()) return std::nullopt;
    const QString& label = labels_[index];
    const qsizetype length = label.front().isHighSurrogate() && label.size() > 1 ? 2 : 1;
    const std::string bytes = encoding.Encode(QStringView(label).first(length));
    if (bytes.empty()) return std::nullopt;
    return bytes.front();
}

}  // namespace vetrix
