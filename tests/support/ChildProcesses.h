#pragma once

#include <QString>

#include <vector>

namespace test {

// The children of this process that run the named program and have not ended, read from /proc.
std::vector<int> RunningChildren(const QString& program);

}  // namespace test
