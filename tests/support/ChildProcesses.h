#pragma once

#include <QString>

#include <vector>

namespace test {

// The children of this process that run the named program and have not ended, read from /proc.
std::vector<int> RunningChildren(const QString& program);
// The same for the children of another process.
std::vector<int> RunningChildren(const QString& program, int parent);

}  // namespace test
