/*
 * Maps the ids returned by the record's checks to the English texts shown to the user.
 */
#include "pendra/Messages.h"

namespace pendra {

QString MessageText(int id) {
    switch (id) {
        case kLoadFailed: return QStringLiteral("Failed to load def file.");
        case kSaveFailed: return QStringLiteral("Failed to save def file");
        case kNoSource: return QStringLiteral("Source File/Folder not specified.");
        case kCannotOpenSource: return QStringLiteral("Cannot open Input File.");
        case kNoCorpusName: return QStringLiteral("Corpus Name not specified.");
        // Validate shows this one as information and carries on, unlike the ids it returns.
        case kNoServer:
            return QStringLiteral("DB Server not specified.\nThe database server of this machine (localhost) is used.");
        case kNoUser: return QStringLiteral("DB User not specified.");
        case kNoPassword: return QStringLiteral("DB Password not specified.");
        case kCannotConnect: return QStringLiteral("Failed to connect to MySQL.");
        case kCannotQuery: return QStringLiteral("Failed to query database.");
        // Worded as a question, because Validate asks it with Yes and No.
        case kDatabaseExists: return QStringLiteral("DB already exists.  Overwrite?");
        case kUnnamed: return QStringLiteral("DEF file is unnamed.");
        // kFine, kRefused and unknown ids give an empty text, so callers can tell that there is
        // nothing to show.
        default: return {};
    }
}

}  // namespace pendra
