#include "zenko/app/VersionLine.h"

#include <QRegularExpression>

#include <array>

namespace zenko {

QString VersionLine(const QString& fileVersion) {
    if (fileVersion.trimmed().isEmpty()) return QStringLiteral("Tavik Version 1.0");
    // Read like a scan of "%d, %d, %d, %d": the numbers in order, up to the first part that is not one.
    std::array<int, 4> numbers{};
    const QStringList parts = fileVersion.split(QRegularExpression(QStringLiteral("[.,]")));
    std::size_t read = 0;
    for (const QString& part : parts) {
        if (read == numbers.size()) break;
        bool number = false;
        const int value = part.trimmed().toInt(&number);
        if (!number) break;
        numbers[read++] = value;
    }
    return QStringLiteral("Tavik Version %1.%2.%3 (Build %4)")
        .arg(numbers[0])
        .arg(numbers[1])
        .arg(numbers[2])
        .arg(numbers[3]);
}

}  // namespace zenko
