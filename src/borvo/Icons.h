#pragma once

#include <QIcon>
#include <QString>

namespace borvo {

// One of the editor's own button pictures, by its name.
QIcon Icon(const QString& name);

}  // namespace borvo
