/*
 * Makes icons from compiled-in pictures, registering them on first use.
 */
#include "zenko/grid/GridIcons.h"

// Q_INIT_RESOURCE cannot be used inside a namespace.
static void InitGridIcons() {
    Q_INIT_RESOURCE(grid_icons);
}

namespace zenko {

QIcon GridIcon(const QString& name) {
    static const bool loaded = (InitGridIcons(), true);
    (void)loaded;
    return QIcon(QStringLiteral(":/grid/%1.svg").arg(name));
}

}  // namespace zenko
