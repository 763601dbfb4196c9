/*
 * Maps a regular file read-only and records its identity from the same open descriptor, so that
 * both describe one file even if the path is replaced meanwhile.
 */
#include "trelk/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trelk {

FileIdentity FileIdentity::Of(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::uint64_t>(status.st_size), status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    void* address = MAP_FAILED;
    std::size_t size = 0;
    // An empty file yields null too, since mmap refuses a length of zero.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        size = static_cast<std::size_t>(status.st_size);
        address = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    }
    ::close(fd);
    // The mapping outlasts the closed descriptor and is released by the destructor.
    if (address == MAP_FAILED) return nullptr;
    return std::shared_ptr<const MappedFile>(new MappedFile(address, size, FileIdentity::Of(status)));
}

MappedFile::~MappedFile() {
    ::munmap(address_, size_);
}

}  // namespace trelk
