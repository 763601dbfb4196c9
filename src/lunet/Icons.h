#pragma once

#include <QIcon>
#include <QString>

namespace lunet {

// One of the editor's pictures, by its file name without ".svg".
QIcon Icon(const QString& name);

}  // namespace lunet
