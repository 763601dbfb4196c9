#pragma once

#include <QString>

namespace faults {

// A really full file system for a test: the test runs again in a copy of this program that has a mount namespace
// of its own, where a small tmpfs is mounted over a folder and then filled.
//
//   TEST_F(Suite, Name) {
//       FullDisk disk;
//       if (!disk.Entered()) return;  // the copy ran the test, and its outcome is this test's
//       ...write the old files, disk.Fill(), then save...
//   }
//
// Where no namespace can be made, the test skips with the reason.
class FullDisk {
public:
    FullDisk();

    // True in the copy, where the tmpfs is mounted and the test goes on.
    bool Entered() const { return entered_; }
    // The mounted folder.
    const QString& Folder() const { return folder_; }
    // Takes every byte that is left, with one file that `Folder` lists as "fill".
    void Fill() const;
    // The names in the folder other than "fill".
    QStringList Files() const;

private:
    void RunCopy();
    void Mount();

    bool entered_ = false;
    QString folder_;
};

}  // namespace faults
