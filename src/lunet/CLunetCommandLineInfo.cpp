/*
 * Sorts the arguments by position alone: for "a.def 1 10 20" the file is a.def, 10 is a begin and
 * 20 an end.
 */
#include "lunet/CLunetCommandLineInfo.h"

namespace lunet {

void CLunetCommandLineInfo::Parse(const QStringList& arguments) {
    for (const QString& argument : arguments) ParseParam(argument);
}

void CLunetCommandLineInfo::ParseParam(const QString& parameter) {
    if (parameters == 0) {
        corpusFile = parameter;
    } else if (parameters == 1) {
        // The count merely sizes the reservation; text that is no number gives 0, and a negative
        // or huge count is ignored.
        if (const int count = parameter.toInt(); count >= 0 && count < 100000) {
            const auto pairs = static_cast<std::size_t>(count);
            begins.reserve(pairs);
            ends.reserve(pairs);
        }
    } else {
        (parameters % 2 == 0 ? begins : ends).push_back(parameter.toLongLong());
    }
    ++parameters;
}

}  // namespace lunet
