#pragma once

#include <QColor>
#include <QPushButton>

#include <functional>
#include <optional>

namespace zenko {

// A push button that shows a colour beside its text and, when pressed, asks for a new one.
class ColourButton : public QPushButton {
    Q_OBJECT

public:
    // Asks for a colour, starting at the given one; nothing when the user cancels. Tests answer in its place.
    using ColourChooser = std::function<std::optional<QColor>(const QColor& current, QWidget* parent)>;

    ColourButton(const QString& text, ColourChooser chooser, QWidget* parent = nullptr);

    QColor Colour() const { return colour_; }
    void SetColour(const QColor& colour);

signals:
    void colourChanged(const QColor& colour);

private:
    void Choose();

    QColor colour_ = Qt::black;
    ColourChooser chooser_;
};

}  // namespace zenko
