/*
 * Keeps a corpus on disk as one file, a header followed by sections aligned to eight bytes, and
 * builds a CorpusData whose arrays view the mapped file. Write() has Gather() collect the
 * sections, writes them under a temporary name, renames the file into place and then leaves a seal
 * beside it. Map() goes the other way, from the cheapest check to the dearest: header and extents,
 * key and load, then seal or checksum, and only then Read(). Gather(), ElementSizes() and Read()
 * must agree on the element type of each section. A failure is no more than a false or a null to
 * the caller.
 */
#include "trelk/CorpusImage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "trelk/ImageChecksum.h"

namespace trelk {
namespace {

using store::Charset;
using store::WordId;

constexpr std::array<char, 8> kMagic{'T', 'R', 'E', 'L', 'K', 'I', 'M', 'G'};
// Raise this when the order or meaning of the sections changes: kLayout notices only a struct
// whose size changed, so an image with the same sizes but another meaning would be read as if it
// fitted.
constexpr std::uint32_t kVersion = 3;
// Written as a native integer, so a machine of the opposite byte order reads it as 0x04030201 and
// Fits() refuses the image.
constexpr std::uint32_t kByteOrder = 0x01020304;

// The values index Header::sections and are also the order of the sections in the file. kLengths
// stands for one section per charset and kValueIndexes for one per attribute, so the name after
// each is computed: with three charsets kLengths is 12 and kPostingBegins 15.
enum Section : std::uint32_t {
    kKey,
    kSourceEnds,
    kSourceNames,
    kLabelEnds,
    kLabelBytes,
    kSentences,
    kWords,
    kPhrases,
    kWidePhrases,
    kLexiconBytes,
    kLexiconEnds,
    kFrequencies,
    kLengths,
    kPostingBegins = kLengths + store::kCharsets.size(),
    kPostingBytes,
    // The UTF-8 surfaces run together, and where each one starts.
    kSurfaceBytes,
    kSurfaceStarts,
    // The UTF-8 index of each attribute's values.
    kValueIndexes,
    // The running text in UTF-8, last, since its own checksum covers it: it is checked only when first needed.
    kTextBytes = kValueIndexes + store::kAttributeCount,
    // It lies behind kTextBytes, so the text's checksum covers it too. A section added after it
    // would likewise go unread by the check in Map().
    kTextStarts,
    kSectionCount,
};

struct Extent {
    std::uint64_t offset = 0;
    // Without the zeros that pad the section to the next multiple of eight.
    std::uint64_t size = 0;  // in bytes
};

// The checksum covers every byte after it up to the running text, which textChecksum covers.
struct Header {
    std::array<char, 8> magic{};
    std::uint64_t checksum = 0;
    std::uint64_t textChecksum = 0;
    std::uint32_t version = 0;
    std::uint32_t byteOrder = 0;
    // The sizes of what the sections hold, which differ between builds if their layout does.
    std::array<std::uint32_t, 3> layout{};
    std::uint64_t fileSize = 0;
    store::CorpusInfo info;
    std::uint32_t sourceEnd = 0;
    std::uint32_t sectionCount = 0;
    std::array<Extent, kSectionCount> sections{};
};
constexpr std::size_t kChecked = offsetof(Header, version);
constexpr std::array<std::uint32_t, 3> kLayout{sizeof(SentenceData), sizeof(PhraseLink), sizeof(store::CorpusInfo)};

// Rounds up to a multiple of eight, so that a section of 64-bit values can be read in place: 13
// gives 20 with its low three bits cleared, 16, while 16 stays 16.
std::uint64_t Align(std::uint64_t offset) {
    return (offset + 7) & ~std::uint64_t{7};
}

template <typename T>
std::span<const std::byte> BytesOf(std::span<const T> values) {
    return std::as_bytes(values);
}

// The zero byte keeps the two names apart: without it, "ab" with "c" and "a" with "bc" would give
// the same text. The load id is not part of it, and Map() compares that separately.
std::string KeyText(const CorpusImage::Key& key) {
    return key.server + '\0' + key.database;
}

// A relative XDG_CACHE_HOME is ignored, since it would name another folder for each working
// directory. Without HOME the folder is /.cache.
std::filesystem::path CacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && std::filesystem::path(cache).is_absolute()) return cache;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : "/") / ".cache";
}

}  // namespace

// The sections of an image, some of them made for it.
struct CorpusImage::Contents {
    // When writing, these point into the CorpusData and into the strings and ends below; when
    // reading, into the mapping. What they point into has to outlive their use.
    std::array<std::span<const std::byte>, kSectionCount> sections{};
    // This and the two label fields are filled by Gather() alone; Map() leaves them empty and
    // hands over the sections only.
    std::string key;
    std::vector<std::uint32_t> labelEnds;
    std::string labelBytes;
    std::span<const std::byte> text;  // the part of the image that the text's checksum covers
    std::uint64_t textChecksum = 0;
    bool textChecked = false;
};

namespace {

// Copies nothing, so the bytes must start on a boundary fit for T and hold whole elements. Fits()
// has checked both by the time Read() calls this.
template <typename T>
std::span<const T> As(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const T*>(bytes.data()),
            bytes.size() / sizeof(T)};  // the image holds them as laid out here
}

// write() may take only part of the bytes, so the rest is offered again until none is left. An
// interrupted call is repeated; one that writes nothing counts as a failure, or the loop might
// never end.
bool WriteAll(int fd, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// The checksum of what the file holds from `from` to `to`, read back as Checksum() reads a mapping.
std::optional<std::uint64_t> FileChecksum(int fd, std::uint64_t from, std::uint64_t to) {
    std::vector<std::byte> block(kChecksumBlock);
    std::vector<std::uint64_t> sums;
    for (std::uint64_t at = from; at < to; at += kChecksumBlock) {
        const std::size_t size = std::min<std::uint64_t>(kChecksumBlock, to - at);
        if (::pread(fd, block.data(), size, static_cast<off_t>(at)) != static_cast<ssize_t>(size)) return std::nullopt;
        sums.push_back(BlockChecksum({block.data(), size}));
    }
    return FoldChecksums(sums);
}

// Lays out all extents first, since the header goes in front of the sections. A section of 13
// bytes at offset 400 ends at 413, so the next one starts at 416, after three zeros. The header is
// passed by value because the extents and the file size are filled in here.
bool WriteSections(int fd, Header header, std::span<const std::span<const std::byte>> sections) {
    std::uint64_t offset = Align(sizeof(Header));
    for (std::size_t s = 0; s < sections.size(); ++s) {
        header.sections[s] = {offset, sections[s].size()};
        offset = Align(offset + sections[s].size());
    }
    header.fileSize = offset;
    if (!WriteAll(fd, std::as_bytes(std::span(&header, 1)))) return false;
    constexpr std::array<std::byte, 8> kZeros{};
    std::uint64_t at = sizeof(Header);
    // One round more than there are sections: the last writes only the zeros up to fileSize, which
    // Fits() compares with the real size of the file.
    for (std::size_t s = 0; s <= sections.size(); ++s) {
        const std::uint64_t next = s < sections.size() ? header.sections[s].offset : header.fileSize;
        if (!WriteAll(fd, std::span(kZeros).first(next - at))) return false;
        if (s == sections.size()) break;
        if (!WriteAll(fd, sections[s])) return false;
        at = next + sections[s].size();
    }
    // The text's checksum first, since the other one covers it.
    const std::uint64_t textOffset = header.sections[kTextBytes].offset;
    // A checksum that could not be computed fails here like a write that fell short, and the
    // caller then discards the file. pwrite() takes the field's own offset and leaves the file
    // position alone.
    const auto put = [&](std::optional<std::uint64_t> checksum, std::size_t field) {
        return checksum && ::pwrite(fd, &*checksum, sizeof *checksum, static_cast<off_t>(field)) == sizeof *checksum;
    };
    return put(FileChecksum(fd, textOffset, header.fileSize), offsetof(Header, textChecksum)) &&
           put(FileChecksum(fd, kChecked, textOffset), offsetof(Header, checksum));
}

// The size of each element of each section, so that a section's size can be checked.
constexpr std::array<std::size_t, kSectionCount> ElementSizes() {
    std::array<std::size_t, kSectionCount> sizes{};
    // Four bytes is the default, which suits word ids, ends, starts and counts. A new section with
    // other elements needs its own entry below, or its size is checked against the wrong unit.
    sizes.fill(sizeof(std::uint32_t));
    sizes[kKey] = sizes[kSourceNames] = sizes[kLabelBytes] = sizes[kLexiconBytes] = sizes[kPostingBytes] =
        sizes[kSurfaceBytes] = sizes[kTextBytes] = 1;
    sizes[kSentences] = sizeof(SentenceData);
    sizes[kWidePhrases] = sizeof(PhraseLink);
    sizes[kPostingBegins] = sizeof(std::uint64_t);
    return sizes;
}

// Whether the header is of this format, and every section lies in the file, holds whole elements and, where the
// searches rely on it, as many as the corpus has sentences or words in its lexicon.
bool Fits(const Header& header, std::size_t fileSize) {
    if (header.magic != kMagic || header.version != kVersion || header.byteOrder != kByteOrder ||
        header.layout != kLayout || header.sectionCount != kSectionCount || header.fileSize != fileSize)
        return false;
    constexpr auto kElementSizes = ElementSizes();
    for (std::size_t s = 0; s < kSectionCount; ++s) {
        const Extent& extent = header.sections[s];
        // The offset is compared with the file size before it is subtracted, so the difference
        // cannot wrap, as the sum of offset and size could. In a file of 4096 bytes, a section at
        // 4000 may have at most 96.
        if (extent.offset < sizeof(Header) || extent.offset % 8 != 0 || extent.offset > fileSize ||
            extent.size > fileSize - extent.offset || extent.size % kElementSizes[s] != 0)
            return false;
    }
    const auto count = [&](Section s) { return header.sections[s].size / kElementSizes[s]; };
    // The lexicon has one end per word and attribute and one more: ten words of four attributes
    // make 41 ends. With no ends at all the subtraction wraps to a huge count, which no section
    // within the file can match.
    const std::uint64_t words = (count(kLexiconEnds) - 1) / store::kAttributeCount;
    if (count(kLexiconEnds) != words * store::kAttributeCount + 1 || count(kFrequencies) != words ||
        count(kPostingBegins) != words + 1 || count(kSurfaceStarts) != words + 1 || count(kSourceEnds) == 0 ||
        count(kSentences) != header.info.sentenceCount ||
        count(kTextStarts) != std::uint64_t{header.info.sentenceCount} + 1)
        return false;
    for (std::size_t c = 0; c < store::kCharsets.size(); ++c) {
        if (count(static_cast<Section>(kLengths + c)) != words) return false;
    }
    for (std::size_t a = 0; a < store::kAttributeCount; ++a) {
        if (count(static_cast<Section>(kValueIndexes + a)) != words) return false;
    }
    return true;
}

// The seal that a writer leaves beside the image it wrote: while the file is that very one, unchanged, its checksums
// hold without being read.
std::filesystem::path SealOf(const std::filesystem::path& image) {
    std::filesystem::path seal = image;
    return seal.replace_extension(".seal");
}

struct Seal {
    std::array<char, 8> magic{'T', 'R', 'E', 'L', 'K', 'S', 'E', 'L'};
    FileIdentity image;
};

// A seal cut short or half written names no file.
void PutSeal(const std::filesystem::path& image, const FileIdentity& identity) {
    const int fd = ::open(SealOf(image).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    const Seal seal{.image = identity};
    WriteAll(fd, std::as_bytes(std::span(&seal, 1)));
    ::close(fd);
}

bool IsSealed(const std::filesystem::path& image, const FileIdentity& identity) {
    const int fd = ::open(SealOf(image).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    // The magic is already right in a fresh Seal, so the comparison below means something only
    // together with `read`: an empty file would leave it standing.
    Seal seal;
    const bool read = ::read(fd, &seal, sizeof seal) == sizeof seal;
    ::close(fd);
    return read && seal.magic == Seal{}.magic && seal.image == identity;
}

// A writer locks its new file until the file has its name. One that nobody holds was left by a writer that was
// killed, unless it is so new that its writer may not yet have locked it.
constexpr std::chrono::minutes kLockTaken{1};

bool IsLeftover(const std::filesystem::directory_entry& entry) {
    const std::filesystem::path name = entry.path().filename();
    // Matches the names that mkstemp() makes in Write(), such as "0123456789abcdef.image.Ab12Cd":
    // the stem ends in ".image", and the extension is a dot and six characters. Finished images
    // and seals do not match.
    if (!entry.is_regular_file() || !name.stem().string().ends_with(".image") || name.extension().string().size() != 7)
        return false;
    std::error_code error;
    const auto written = entry.last_write_time(error);
    // A time in the future gives a negative age, which is below the minute too, so such a file
    // stays.
    if (error || std::filesystem::file_time_type::clock::now() - written < kLockTaken) return false;
    const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    // LOCK_NB makes the call fail at once where a writer holds the lock, instead of waiting for
    // it. Any other failure also counts as held, which errs towards keeping the file. Closing the
    // descriptor gives the lock up again.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return !held;
}

// Removes the new files that killed writers left in `folder`.
void RemoveLeftovers(const std::filesystem::path& folder) {
    std::error_code error;
    // With `error` given, a folder that cannot be opened yields no entries instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (IsLeftover(entry)) std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace

// With the socket /tmp/a.sock, "localhost" becomes "localhost", a newline and "/tmp/a.sock".
// Writer and reader need the same MYSQL_UNIX_PORT, or they look for different files.
CorpusImage::Key CorpusImage::KeyOf(const std::string& server, const std::string& database, std::uint64_t loadId) {
    // Two private servers are both "localhost": their sockets tell them apart.
    const char* socket = std::getenv("MYSQL_UNIX_PORT");
    std::string place = server;
    if (server == "localhost" && socket) place += std::string("\n") + socket;
    return {place, database, loadId};
}

// The load id stays out of the hash, so the image of a new load replaces that of the old one
// instead of standing beside it. Two keys that hash alike share a path; Map() tells them apart by
// the key text in the image.
std::filesystem::path CorpusImage::PathOf(const Key& key) {
    std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a, stable from one build to the next
    // Through unsigned char, since a plain char may be signed: a byte above 0x7F would then be
    // extended into the upper bits and give another name.
    for (const char c : KeyText(key)) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    // Sixteen hexadecimal digits and the closing zero.
    std::array<char, 17> name{};
    std::snprintf(name.data(), name.size(), "%016llx", static_cast<unsigned long long>(hash));
    return CacheFolder() / "tavik" / "trelk" / (std::string(name.data()) + ".image");
}

// The path changes hands in one step, by rename, so a reader finds the earlier image or the whole
// new one, and an engine that still maps the earlier file keeps it. Until the rename succeeds, the
// earlier image stays in place.
bool CorpusImage::Write(const CorpusData& data, const Key& key) {
    const std::filesystem::path path = PathOf(key);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    RemoveLeftovers(path.parent_path());
    // Done before the new file exists, as it may have to build indexes and the running text first.
    // The result points into `data`, which must not change until the sections are written.
    const Contents contents = Gather(data, key);
    // In the same folder as the image, since rename() cannot move a file to another file system.
    std::string temporary = path.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    ::flock(fd, LOCK_EX);
    Header header;
    header.magic = kMagic;
    header.version = kVersion;
    header.byteOrder = kByteOrder;
    header.layout = kLayout;
    header.info = data.info_;
    header.sourceEnd = data.sourceEnd_;
    header.sectionCount = kSectionCount;
    // The file's identity once it has its name, which the rename may have changed.
    struct stat status {};
    // The order matters: fsync() before the rename, so that a crash does not leave the name on
    // contents that never reached the disk.
    const bool written = WriteSections(fd, header, contents.sections) && ::fsync(fd) == 0 &&
                         ::rename(temporary.c_str(), path.c_str()) == 0;
    const bool known = written && ::fstat(fd, &status) == 0;
    ::close(fd);
    // Until this has run, a seal from an earlier image names another file, so a reader in between
    // falls back on the checksum.
    if (known) PutSeal(path, FileIdentity::Of(status));
    if (!written) ::unlink(temporary.c_str());
    return written;
}

// Null means that there is no usable image under this key, whatever the cause, and the mapping is
// then let go with `file`.
std::unique_ptr<CorpusData> CorpusImage::Map(const Key& key) {
    const std::filesystem::path path = PathOf(key);
    std::shared_ptr<const MappedFile> file = MappedFile::Open(path);
    if (!file) return nullptr;
    const std::span<const std::byte> bytes = file->Bytes();
    Header header;
    if (bytes.size() < sizeof header) return nullptr;
    // Copied out, so that the fields can be used without regard to how the mapping is typed or
    // aligned.
    std::memcpy(&header, bytes.data(), sizeof header);
    if (!Fits(header, bytes.size())) return nullptr;
    // Another corpus's or load's image is turned away before the checksum reads the whole of it.
    const Extent& keyExtent = header.sections[kKey];
    const std::string_view keyText(reinterpret_cast<const char*>(bytes.data() + keyExtent.offset), keyExtent.size);
    if (header.info.loadId != key.loadId || keyText != KeyText(key)) return nullptr;
    const std::uint64_t textOffset = header.sections[kTextBytes].offset;
    const bool sealed = IsSealed(path, file->Identity());
    // A sealed image skips this pass over the file. Without a seal, the part from the running text
    // on is still left out here, and textChecked stays false to say so.
    if (!sealed && Checksum(bytes.subspan(kChecked, textOffset - kChecked)) != header.checksum) return nullptr;
    Contents contents;
    for (std::size_t s = 0; s < kSectionCount; ++s)
        contents.sections[s] = bytes.subspan(header.sections[s].offset, header.sections[s].size);
    contents.text = bytes.subspan(textOffset);
    contents.textChecksum = header.textChecksum;
    contents.textChecked = sealed;
    return Read(std::move(file), contents, header.info, header.sourceEnd);
}

// Asks `data` for its postings, surfaces, value indexes and text, which builds those it does not
// have yet, so the image carries them even if no search has needed them. For surfaces, values and
// text that is the UTF-8 form only.
CorpusImage::Contents CorpusImage::Gather(const CorpusData& data, const Key& key) {
    Contents contents;
    auto& sections = contents.sections;
    contents.key = KeyText(key);
    sections[kKey] = std::as_bytes(std::span(contents.key));
    sections[kSourceEnds] = BytesOf(data.sources_.Ends());
    sections[kSourceNames] = BytesOf(data.sources_.Bytes());
    // Labels are separate strings in memory, so they are joined here: "ab" and "c" become "abc"
    // with the ends 2 and 3. The spans over both are taken after the loop, since growth may move
    // the buffers.
    for (const std::string& label : data.labels_) {
        contents.labelBytes += label;
        contents.labelEnds.push_back(static_cast<std::uint32_t>(contents.labelBytes.size()));
    }
    sections[kLabelEnds] = BytesOf(std::span<const std::uint32_t>(contents.labelEnds));
    sections[kLabelBytes] = std::as_bytes(std::span(contents.labelBytes));
    sections[kSentences] = BytesOf(data.sentences_.View());
    sections[kWords] = BytesOf(data.words_.View());
    sections[kPhrases] = BytesOf(data.phrases_.View());
    sections[kWidePhrases] = BytesOf(data.widePhrases_.View());
    sections[kLexiconBytes] = BytesOf(data.lexicon_.Bytes());
    sections[kLexiconEnds] = BytesOf(data.lexicon_.Ends());
    sections[kFrequencies] = BytesOf(data.frequencies_.View());
    for (std::size_t c = 0; c < store::kCharsets.size(); ++c) sections[kLengths + c] = BytesOf(data.lengths_[c].View());
    const WordPostings& postings = data.Postings();
    sections[kPostingBegins] = BytesOf(postings.Begins());
    sections[kPostingBytes] = BytesOf(postings.Bytes());
    const CorpusData::SurfacePool& surfaces = data.Pool(Charset::Utf8);
    sections[kSurfaceBytes] = BytesOf(surfaces.bytes.View());
    sections[kSurfaceStarts] = BytesOf(surfaces.starts.View());
    for (std::size_t a = 0; a < store::kAttributeCount; ++a)
        sections[kValueIndexes + a] = BytesOf(data.ValueIndex(Charset::Utf8, a));
    const SurfaceText& text = data.Text(Charset::Utf8);
    sections[kTextBytes] = BytesOf(text.bytes.View());
    sections[kTextStarts] = BytesOf(text.starts.View());
    return contents;
}

std::unique_ptr<CorpusData> CorpusImage::Read(std::shared_ptr<const MappedFile> file, const Contents& contents,
                                              const store::CorpusInfo& info, std::uint32_t sourceEnd) {
    // Not make_unique, which cannot reach the private constructor; CorpusImage can, as a friend.
    std::unique_ptr<CorpusData> data(new CorpusData());
    const auto& sections = contents.sections;
    // Keeps the mapping alive for the arrays that view it. As the first member of CorpusData it is
    // destroyed last, after all of them.
    data->image_ = std::move(file);
    data->info_ = info;
    data->sourceEnd_ = sourceEnd;
    data->sources_ = PackedStrings(As<char>(sections[kSourceNames]), As<std::uint32_t>(sections[kSourceEnds]));
    const auto labels = As<char>(sections[kLabelBytes]);
    std::uint32_t from = 0;
    for (const std::uint32_t labelEnd : As<std::uint32_t>(sections[kLabelEnds])) {
        // Clamped so that each label lies within the bytes and starts where the last one ended:
        // with three bytes, the ends 2 and 9 give labels of two bytes and one. An end that goes
        // backwards gives an empty label. Labels are interned in file order, which keeps the
        // indexes that the phrases refer to.
        const std::uint32_t end = std::clamp<std::uint32_t>(labelEnd, from, labels.size());
        data->InternLabel(std::string(labels.data() + from, end - from));
        from = end;
    }
    data->sentences_ = MappedArray<SentenceData>::Viewing(As<SentenceData>(sections[kSentences]));
    data->words_ = MappedArray<WordId>::Viewing(As<WordId>(sections[kWords]));
    data->phrases_ = MappedArray<std::uint32_t>::Viewing(As<std::uint32_t>(sections[kPhrases]));
    data->widePhrases_ = MappedArray<PhraseLink>::Viewing(As<PhraseLink>(sections[kWidePhrases]));
    data->lexicon_ = PackedLexicon(As<char>(sections[kLexiconBytes]), As<std::uint32_t>(sections[kLexiconEnds]));
    data->frequencies_ = MappedArray<std::uint32_t>::Viewing(As<std::uint32_t>(sections[kFrequencies]));
    for (std::size_t c = 0; c < store::kCharsets.size(); ++c)
        data->lengths_[c] = MappedArray<std::uint32_t>::Viewing(As<std::uint32_t>(sections[kLengths + c]));
    data->postings_ = std::make_unique<WordPostings>(As<std::uint64_t>(sections[kPostingBegins]),
                                                     As<std::uint8_t>(sections[kPostingBytes]));
    // In UTF-8 a surface's length as received is its length in the encoding.
    CorpusData::SurfacePool& surfaces = data->surfacePools_[store::CharsetSlot(Charset::Utf8)];
    surfaces.lengths = data->lengths_[store::CharsetSlot(Charset::Utf8)];
    surfaces.bytes = MappedArray<char>::Viewing(As<char>(sections[kSurfaceBytes]));
    surfaces.starts = MappedArray<std::uint32_t>::Viewing(As<std::uint32_t>(sections[kSurfaceStarts]));
    // Filed under the same pair of charset and attribute that a search looks up, so UTF-8 searches
    // by value find their index ready; other encodings still build theirs.
    for (std::size_t a = 0; a < store::kAttributeCount; ++a) {
        data->valueIndexes_[{Charset::Utf8, a}] = MappedArray<WordId>::Viewing(As<WordId>(sections[kValueIndexes + a]));
    }
    SurfaceText text{MappedArray<char>::Viewing(As<char>(sections[kTextBytes])),
                     MappedArray<std::uint32_t>::Viewing(As<std::uint32_t>(sections[kTextStarts])),
                     info.spacing == store::Spacing::English};
    // Not set as text_ yet: it waits here with its checksum, and with the seal's word on whether
    // that still has to be read.
    data->mappedText_ =
        CorpusData::MappedText{std::move(text), contents.text, contents.textChecksum, contents.textChecked};
    return data;
}

}  // namespace trelk
