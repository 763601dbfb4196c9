#include "lunet/Icons.h"

// The pictures live in this static library, so they are registered before their first use.
static void InitResources() {
    Q_INIT_RESOURCE(lunet);
}

namespace lunet {

QIcon Icon(const QString& name) {
    static const bool registered = (InitResources(), true);
    (void)registered;
    return QIcon(QStringLiteral(":/lunet/icons/%1.svg").arg(name));
}

}  // namespace lunet
