#include "borvo/Icons.h"

// The pictures live in a static library, whose resources the linker keeps only when something refers to them.
static void InitResources() {
    Q_INIT_RESOURCE(borvo);
}

namespace borvo {

QIcon Icon(const QString& name) {
    static const bool ready = (InitResources(), true);
    (void)ready;
    return QIcon(QStringLiteral(":/borvo/icons/%1.svg").arg(name));
}

}  // namespace borvo
