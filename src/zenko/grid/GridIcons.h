#pragma once

#include <QIcon>

namespace zenko {

// The grid window's pictures, by name.
QIcon GridIcon(const QString& name);

}  // namespace zenko
