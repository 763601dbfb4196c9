#include "trelk/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

namespace trelk {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    void* address = MAP_FAILED;
    std::size_t size = 0;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        size = static_cast<std::size_t>(status.st_size);
        address = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    }
    ::close(fd);
    if (address == MAP_FAILED) return nullptr;
    return std::shared_ptr<const MappedFile>(new MappedFile(address, size));
}

void MappedFile::Populate(std::span<const std::byte> part) {
    if (part.empty()) return;
    // madvise takes whole pages: from the page that holds the part's first byte.
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t skew = reinterpret_cast<std::uintptr_t>(part.data()) % page;
    // An older kernel does not know the advice: the pages then come as they are read.
    ::madvise(const_cast<std::byte*>(part.data() - skew), part.size() + skew, MADV_POPULATE_READ);
}

MappedFile::~MappedFile() {
    ::munmap(address_, size_);
}

}  // namespace trelk
