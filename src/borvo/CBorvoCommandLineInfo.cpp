#include "borvo/CBorvoCommandLineInfo.h"

#include <cstdlib>

namespace borvo {

void CBorvoCommandLineInfo::ParseParam(const QString& argument) {
    if (count == 0) definitionPath = argument;
    // Read as the C library reads a number: leading digits, and 0 when there are none.
    if (count == 1) sentenceId = static_cast<int>(std::strtol(argument.toLocal8Bit().constData(), nullptr, 10));
    ++count;
}

void CBorvoCommandLineInfo::Parse(const QStringList& arguments) {
    for (const QString& argument : arguments) ParseParam(argument);
}

}  // namespace borvo
