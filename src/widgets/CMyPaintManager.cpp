/*
 * Gives the application its look through a proxy over Fusion that takes over one control element,
 * the title of a dock, and passes the others on. Install sets up font substitutes, style and
 * default font, and repaints the docks around a widget that gains or loses the focus. Painting
 * asks IsActive afresh each time, so no state about the active bar is stored. Install needs an
 * existing QApplication, since it connects to its focus signal.
 */
#include "widgets/CMyPaintManager.h"

#include <QApplication>
#include <QDockWidget>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionDockWidget>

namespace widgets {

CMyPaintManager::CMyPaintManager() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void CMyPaintManager::Install() {
    // The faces that stored settings name are mapped onto the ones installed here.
    for (const char* name : {"ＭＳ Ｐゴシック", "ＭＳ ゴシック", "MS PGothic", "MS Gothic", "MS UI Gothic"}) {
        // The order counts: the proportional face comes before the fixed one.
        QFont::insertSubstitutions(QString::fromUtf8(name),
                                   {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    }
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")});
    // The application takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new CMyPaintManager);
    QFont font(QStringLiteral("IPAPGothic"), 9);
    font.setStyleStrategy(QFont::PreferAntialias);
    QApplication::setFont(font);
    // A caption changes with the focus, so the bars that gain or lose it are drawn again.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* from, QWidget* to) {
        // Either widget is null when the focus comes from or goes to nowhere; the inner loop then
        // does not run. The walk goes on past the first dock, so enclosing docks are repainted
        // too.
        for (QWidget* widget : {from, to}) {
            for (; widget; widget = widget->parentWidget()) {
                if (auto* dock = qobject_cast<QDockWidget*>(widget)) dock->update();
            }
        }
    });
}

bool CMyPaintManager::IsActive(const QWidget* dock) {
    const QWidget* focus = QApplication::focusWidget();
    // A widget is not its own ancestor, hence the separate test for a focus on the dock itself.
    return dock && focus && (focus == dock || dock->isAncestorOf(focus));
}

void CMyPaintManager::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    const auto* title = qstyleoption_cast<const QStyleOptionDockWidget*>(option);
    // The cast gives null for an option of another type, so the title is used only beyond this
    // test.
    if (element != CE_DockWidgetTitle || !title) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const bool active = IsActive(widget);
    const QRect strip = title->rect;
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    // A depth of 8 bits is 256 colours. Even there the palette group tells the active strip from
    // the others.
    if (screen && screen->depth() <= 8) {
        painter->fillRect(strip,
                          option->palette.color(active ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
    } else if (active) {
        // Runs down the left edge, so the colour changes from top to bottom and not across.
        QLinearGradient gradient(strip.topLeft(), strip.bottomLeft());
        gradient.setColorAt(0, kActiveFrom);
        gradient.setColorAt(1, kActiveTo);
        painter->fillRect(strip, gradient);
    } else {
        painter->fillRect(strip, kInactive);
    }
    // The caption's text over the strip; the buttons are the dock's own.
    QStyleOptionDockWidget text = *title;
    const int inset = pixelMetric(PM_DockWidgetTitleMargin, option, widget);
    // Only the left side moves in. The text is elided to this narrowed width, so a long title
    // stays within the strip.
    const QRect area = subElementRect(SE_DockWidgetTitleBarText, &text, widget).adjusted(inset, 0, 0, 0);
    // Saved so that the pen set for the caption does not carry over to whatever is drawn next.
    painter->save();
    painter->setPen(option->palette.color(QPalette::WindowText));
    const QString elided = painter->fontMetrics().elidedText(title->title, Qt::ElideRight, area.width());
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, elided);
    painter->restore();
}

}  // namespace widgets
