#pragma once

#include <QString>

namespace pendra {

// The wizard's messages, by the ids that the record's checks return.
enum Message : int {
    kRefused = -1,  // the user said no, and has been told enough
    kFine = 0,
    kLoadFailed = 102,
    kSaveFailed = 103,
    kNoSource = 9003,
    kCannotOpenSource = 9004,
    kNoCorpusName = 9008,
    kNoServer = 9009,
    kNoUser = 9010,
    kNoPassword = 9011,
    kCannotConnect = 9012,
    kCannotQuery = 9013,
    kDatabaseExists = 9014,
    kUnnamed = 9016,
};

QString MessageText(int id);

}  // namespace pendra
