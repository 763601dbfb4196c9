#pragma once

#include <QDockWidget>
#include <QString>

#include <array>

namespace widgets {

class CKwicContext;

// The dock "Context": the wider context of the activated hit, as the engine answers a context query.
class CKwicContextBar : public QDockWidget {
public:
    explicit CKwicContextBar(QWidget* parent);

    // The reply's five texts, in order: before the hit's sentence part, left context, key, right context, after.
    // They replace what is shown, each in its colours, without separators.
    void ShowContext(const std::array<QString, 5>& texts);

    CKwicContext* Text() const { return text_; }

private:
    CKwicContext* text_;
};

}  // namespace widgets
