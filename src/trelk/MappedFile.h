#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct stat;

namespace trelk {

// What tells a file from every other and from itself before any change: whatever writes to a file, renames it or
// changes its size or times also changes its change time, which nobody can set.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;

    static FileIdentity Of(const struct stat& status);
    bool operator==(const FileIdentity&) const = default;
};

// A whole file mapped for reading, shared with every process that maps it. Replacing the file by another, as
// corpus images are replaced, leaves this mapping as it was.
class MappedFile {
public:
    // Nothing when the file cannot be opened or mapped.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const std::byte> Bytes() const { return {static_cast<const std::byte*>(address_), size_}; }
    // The file's identity as it was mapped.
    const FileIdentity& Identity() const { return identity_; }

private:
    MappedFile(void* address, std::size_t size, const FileIdentity& identity)
        : address_(address), size_(size), identity_(identity) {}

    void* address_;
    std::size_t size_;
    FileIdentity identity_;
};

}  // namespace trelk
