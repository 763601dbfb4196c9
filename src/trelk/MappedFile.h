#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>

namespace trelk {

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

private:
    MappedFile(void* address, std::size_t size) : address_(address), size_(size) {}

    void* address_;
    std::size_t size_;
};

}  // namespace trelk
