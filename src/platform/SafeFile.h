#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

namespace platform {

// Replaces the file only when every byte has been written: after a failure, the file that was there stays as it
// was. `write` returns false to give up. On failure, `error` (when given) says why.
bool SaveFile(const QString& path, const std::function<bool(QIODevice&)>& write, QString* error = nullptr);
bool SaveFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace platform
