#pragma once

#include <QIcon>
#include <QString>

namespace zenko {

// One of the program's own tool bar pictures, by its name.
QIcon Icon(const QString& name);

}  // namespace zenko
