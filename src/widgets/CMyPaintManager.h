#pragma once

#include <QColor>
#include <QProxyStyle>

namespace widgets {

// The look that every program with windows installs: the platform's Fusion style, with the caption strip of a
// docked bar drawn as a gradient while the bar holds the focus and as a flat strip otherwise. On a display of at
// most 256 colours both strips are the plain caption colours.
class CMyPaintManager : public QProxyStyle {
public:
    CMyPaintManager();

    // Installs a new instance as the application's style, with the Japanese and Latin faces the settings name.
    static void Install();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

    static constexpr QColor kInactive{0xCC, 0xC7, 0xBA};    // the flat strip of a bar without the focus
    static constexpr QColor kActiveFrom{0xFF, 0xD5, 0x8C};  // the gradient of the bar with the focus, top
    static constexpr QColor kActiveTo{0xFF, 0xAD, 0x55};    // and bottom

    // Whether the dock holds the focus: its caption is then drawn as the active one.
    static bool IsActive(const QWidget* dock);
};

}  // namespace widgets
