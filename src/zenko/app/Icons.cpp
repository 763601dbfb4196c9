#include "zenko/app/Icons.h"

namespace zenko {

QIcon Icon(const QString& name) {
    return QIcon(QStringLiteral(":/zenko/icons/%1.svg").arg(name));
}

}  // namespace zenko
