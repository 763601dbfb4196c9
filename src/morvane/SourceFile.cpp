#include "morvane/SourceFile.h"

#include <sys/stat.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "morvane/ParseError.h"

namespace morvane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kBlockBytes = 1 << 20;
// Parts smaller than this cost more to start than they save.
constexpr std::uint64_t kUtf8PartBytes = std::uint64_t{8} << 20;
constexpr std::uint64_t kUtf8Parts = 4;

// The length of the text's longest prefix that is valid UTF-8.
std::size_t Utf8Prefix(std::string_view text) {
    const auto* byte = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = byte + text.size();
    while (byte < end) {
        if (*byte < 0x80) {
            ++byte;
            continue;
        }
        // Most of a Japanese text: three bytes without a lead that narrows the second.
        if (end - byte >= 3 && *byte >= 0xE1 && *byte != 0xED && *byte <= 0xEF && (byte[1] & 0xC0) == 0x80 &&
            (byte[2] & 0xC0) == 0x80) {
            byte += 3;
            continue;
        }
        // The allowed ranges of the second byte rule out overlong forms, surrogates and values past U+10FFFF.
        std::size_t length = 0;
        unsigned low = 0x80, high = 0xBF;
        if (*byte >= 0xC2 && *byte <= 0xDF) {
            length = 2;
        } else if (*byte >= 0xE0 && *byte <= 0xEF) {
            length = 3;
            if (*byte == 0xE0) low = 0xA0;
            if (*byte == 0xED) high = 0x9F;
        } else if (*byte >= 0xF0 && *byte <= 0xF4) {
            length = 4;
            if (*byte == 0xF0) low = 0x90;
            if (*byte == 0xF4) high = 0x8F;
        } else {
            break;
        }
        if (std::cmp_less(end - byte, length) || byte[1] < low || byte[1] > high) break;
        bool whole = true;
        for (std::size_t i = 2; i < length; ++i) whole = whole && byte[i] >= 0x80 && byte[i] <= 0xBF;
        if (!whole) break;
        byte += length;
    }
    return static_cast<std::size_t>(byte - reinterpret_cast<const unsigned char*>(text.data()));
}

bool IsUtf8(std::string_view text) {
    return Utf8Prefix(text) == text.size();
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File OpenAt(const SourceFile::Origin& origin, std::uint64_t offset) {
    File in(origin.bytes ? ::fmemopen(const_cast<char*>(origin.bytes->data()), origin.bytes->size(), "rb")
                         : std::fopen(origin.path.c_str(), "rb"),
            std::fclose);
    if (!in || fseeko(in.get(), static_cast<off_t>(offset), SEEK_SET) != 0) throw ParseError("cannot open the file");
    return in;
}

// Where the line after the one that holds `offset` begins; the file's size when there is none.
std::uint64_t NextLineStart(const SourceFile::Origin& origin, std::uint64_t offset) {
    const File in = OpenAt(origin, offset);
    for (int c = 0; (c = std::fgetc(in.get())) != EOF; ++offset) {
        if (c == '\n') return offset + 1;
    }
    if (std::ferror(in.get())) throw ParseError("cannot read the file");
    return offset;
}

// Checks the bytes from `from` to `to`, which begin and end lines, in large blocks, each cut after its last line
// feed, which no multi-byte character holds: a line at a time would take a quarter of the parse. Gives up early
// once `valid` has been cleared.
bool IsUtf8Between(const SourceFile::Origin& origin, std::uint64_t from, std::uint64_t to,
                   const std::atomic<bool>& valid) {
    const File in = OpenAt(origin, from);
    std::string block;
    std::size_t carried = 0;
    for (std::uint64_t left = to - from; left > 0 && valid;) {
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(kBlockBytes, left));
        block.resize(carried + wanted);
        const std::size_t read = std::fread(block.data() + carried, 1, wanted, in.get());
        if (read == 0) break;
        left -= read;
        block.resize(carried + read);
        const std::size_t cut = block.rfind('\n') + 1;  // 0 when the block holds none
        if (!IsUtf8(std::string_view(block).substr(0, cut))) return false;
        block.erase(0, cut);
        carried = block.size();
    }
    if (std::ferror(in.get())) throw ParseError("cannot read the file");
    return IsUtf8(block);
}

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// Stops at the first byte sequence that the encoding lacks, so that the text's encoding can be told apart.
Converter OpenStrict(FileEncoding encoding) {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(encoding == FileEncoding::EucJp ? "EUC-JP" : "windows-31j", &status));
    if (U_FAILURE(status)) throw ParseError("ICU lacks a Japanese encoding");
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    return converter;
}

// False when the line is not in the encoding.
bool ToUtf8(UConverter* converter, std::string_view line, std::string& utf8) {
    // A single byte of half-width katakana becomes three.
    utf8.resize(line.size() * 3 + 4);
    UErrorCode status = U_ZERO_ERROR;
    const auto length = ucnv_toAlgorithmic(UCNV_UTF8, converter, utf8.data(), static_cast<int32_t>(utf8.size()),
                                           line.data(), static_cast<int32_t>(line.size()), &status);
    utf8.resize(U_SUCCESS(status) ? length : 0);
    return U_SUCCESS(status);
}

// Where the first byte that the encoding lacks stands in the line; npos when there is none. The converter, null for
// UTF-8, writes into `target`, whose memory serves the next line.
std::size_t FirstInvalidByte(UConverter* converter, std::string_view line, std::vector<UChar>& target) {
    if (!converter) {
        const std::size_t valid = Utf8Prefix(line);
        return valid == line.size() ? std::string_view::npos : valid;
    }
    ucnv_resetToUnicode(converter);
    target.resize(line.size() + 1);  // a byte gives at most one unit
    UChar* into = target.data();
    const char* from = line.data();
    UErrorCode status = U_ZERO_ERROR;
    ucnv_toUnicode(converter, &into, target.data() + target.size(), &from, line.data() + line.size(), nullptr, true,
                   &status);
    if (U_SUCCESS(status)) return std::string_view::npos;
    char invalid[32];
    int8_t invalidLength = sizeof invalid;
    UErrorCode ignored = U_ZERO_ERROR;
    ucnv_getInvalidChars(converter, invalid, &invalidLength, &ignored);
    return static_cast<std::size_t>(from - line.data()) - static_cast<std::size_t>(std::max<int8_t>(invalidLength, 0));
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

// Reads the file's lines with either line end, and stops when `visit` returns false. The visitor also gets the
// bytes that the line took, its line end included. The lines are read in large blocks and handed over where they
// stand, which takes a third of the time of copying each out.
template <class Visitor>
void ReadLines(const SourceFile::Origin& origin, Visitor visit) {
    const File in = OpenAt(origin, 0);
    // A small file is read in one block of its size: a whole block, cleared first, would cost more than the file.
    std::size_t blockBytes = kBlockBytes;
    struct stat status {};
    if (origin.bytes) {
        blockBytes = std::min(kBlockBytes, origin.bytes->size() + 1);
    } else if (::fstat(::fileno(in.get()), &status) == 0 && S_ISREG(status.st_mode)) {
        blockBytes = std::min(kBlockBytes, static_cast<std::size_t>(status.st_size) + 1);
    }
    std::string block;
    std::size_t carried = 0;
    for (;;) {
        block.resize(carried + blockBytes);
        const std::size_t read = std::fread(block.data() + carried, 1, blockBytes, in.get());
        block.resize(carried + read);
        if (read == 0) break;
        std::string_view rest = block;
        for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
            if (!visit(WithoutCarriageReturn(rest.substr(0, end)), end + 1)) return;
            rest.remove_prefix(end + 1);
        }
        carried = rest.size();
        block.erase(0, block.size() - carried);
    }
    if (std::ferror(in.get())) throw ParseError("cannot read the file");
    if (!block.empty()) visit(WithoutCarriageReturn(block), block.size());
}

std::string_view NameOf(FileEncoding encoding) {
    switch (encoding) {
        case FileEncoding::Utf8: return "UTF-8";
        case FileEncoding::EucJp: return "EUC-JP";
        default: return "code page 932";
    }
}

}  // namespace

SourceFile::SourceFile(std::filesystem::path path) : origin_{std::move(path), std::nullopt} {
    GuessEncoding();
}

SourceFile::SourceFile(Origin origin) : origin_(std::move(origin)) {
    GuessEncoding();
}

SourceFile SourceFile::FromBytes(std::string bytes) {
    return SourceFile(Origin{{}, std::move(bytes)});
}

// A file that fits none is named at the line where the encoding that read furthest broke off, since that is most
// often a single stray byte in a file that is otherwise sound.
void SourceFile::GuessEncoding() {
    std::optional<BadByte> furthest;
    FileEncoding broken = FileEncoding::Utf8;
    for (const FileEncoding encoding : {FileEncoding::Utf8, FileEncoding::EucJp, FileEncoding::Cp932}) {
        const std::optional<BadByte> bad = FirstBadByte(encoding);
        if (!bad) {
            encoding_ = encoding;
            return;
        }
        if (!furthest || bad->line > furthest->line) {
            furthest = bad;
            broken = encoding;
        }
    }
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", furthest->value);
    const std::string what = "byte " + std::to_string(furthest->column) + " (" + byte + ")";
    if (furthest->line == 1) {
        throw ParseError(what + " of the line is in none of UTF-8, EUC-JP and code page 932", furthest->line);
    }
    throw ParseError(what + " of the line is not " + std::string(NameOf(broken)) +
                         ", as the lines before it are; a file must be all UTF-8, all EUC-JP or all code page 932",
                     furthest->line);
}

// A large file is checked in parts at once, since the parse can only begin once the whole file has passed.
bool SourceFile::IsAllUtf8() const {
    std::uint64_t size = 0;
    if (origin_.bytes) {
        size = origin_.bytes->size();
    } else {
        std::error_code error;
        size = std::filesystem::file_size(origin_.path, error);
        if (error) throw ParseError("cannot open the file");
    }
    const std::uint64_t parts = std::clamp<std::uint64_t>(size / kUtf8PartBytes, 1, kUtf8Parts);
    std::vector<std::uint64_t> starts{0};
    for (std::uint64_t part = 1; part < parts; ++part)
        starts.push_back(std::max(starts.back(), NextLineStart(origin_, size * part / parts)));
    starts.push_back(size);
    std::atomic<bool> valid = true;
    // A file of one part is checked here: a thread would cost more than the check.
    if (parts == 1) return IsUtf8Between(origin_, 0, size, valid);
    std::exception_ptr failure;
    std::mutex mutex;
    {
        std::vector<std::jthread> checks;
        for (std::size_t part = 0; part + 1 < starts.size(); ++part) {
            checks.emplace_back([&, part] {
                try {
                    if (!IsUtf8Between(origin_, starts[part], starts[part + 1], valid)) valid = false;
                } catch (...) {
                    const std::lock_guard lock(mutex);
                    failure = std::current_exception();
                }
            });
        }
    }
    if (failure) std::rethrow_exception(failure);
    return valid;
}

std::optional<SourceFile::BadByte> SourceFile::FirstBadByte(FileEncoding encoding) const {
    if (encoding == FileEncoding::Utf8 && IsAllUtf8()) return std::nullopt;
    const Converter converter = encoding == FileEncoding::Utf8 ? nullptr : OpenStrict(encoding);
    std::optional<BadByte> bad;
    std::uint64_t number = 0;
    std::vector<UChar> target;
    ReadLines(origin_, [&](std::string_view line, std::uint64_t) {
        ++number;
        const std::size_t at = FirstInvalidByte(converter.get(), line, target);
        if (at != std::string_view::npos) bad = {number, at + 1, static_cast<unsigned char>(line[at])};
        return !bad;
    });
    return bad;
}

void SourceFile::ForEachLine(const LineVisitor& visit, const ProgressVisitor& progress) const {
    const Converter converter = encoding_ == FileEncoding::Utf8 ? nullptr : OpenStrict(encoding_);
    std::string utf8;
    std::uint64_t number = 0;
    ReadLines(origin_, [&](std::string_view line, std::uint64_t bytes) {
        std::string_view text = line;
        if (converter) {
            ToUtf8(converter.get(), line, utf8);
            text = utf8;
        }
        if (++number == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        visit(text, number);
        if (progress) progress(bytes);
        return true;
    });
}

}  // namespace morvane
