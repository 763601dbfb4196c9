#include "morvane/SourceFile.h"

#include <unicode/ucnv.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>

#include "morvane/ParseError.h"

namespace morvane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsUtf8(std::string_view text) {
    const auto* byte = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = byte + text.size();
    while (byte < end) {
        if (*byte < 0x80) {
            ++byte;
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
            return false;
        }
        if (static_cast<std::size_t>(end - byte) < length || byte[1] < low || byte[1] > high) return false;
        for (std::size_t i = 2; i < length; ++i) {
            if (byte[i] < 0x80 || byte[i] > 0xBF) return false;
        }
        byte += length;
    }
    return true;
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

// Reads the file's lines with either line end, and stops when `visit` returns false.
template <class Visitor>
void ReadLines(const std::filesystem::path& path, Visitor visit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ParseError("cannot open the file");
    std::string line;
    while (std::getline(in, line)) {
        const std::uint64_t bytes = line.size() + !in.eof();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!visit(line, bytes)) return;
    }
    if (in.bad()) throw ParseError("cannot read the file");
}

}  // namespace

SourceFile::SourceFile(std::filesystem::path path) : path_(std::move(path)) {
    for (const FileEncoding encoding : {FileEncoding::Utf8, FileEncoding::EucJp, FileEncoding::Cp932}) {
        if (IsAll(encoding)) {
            encoding_ = encoding;
            return;
        }
    }
    throw ParseError("the file is in none of UTF-8, EUC-JP and code page 932");
}

// Reads large blocks, each cut after its last line feed, which no multi-byte character holds: a line at a time
// would take a quarter of the parse.
bool SourceFile::IsAllUtf8() const {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path_.c_str(), "rb"), std::fclose);
    if (!in) throw ParseError("cannot open the file");
    constexpr std::size_t kBlock = 1 << 20;
    std::string block;
    std::size_t carried = 0;
    for (;;) {
        block.resize(carried + kBlock);
        const std::size_t read = std::fread(block.data() + carried, 1, kBlock, in.get());
        block.resize(carried + read);
        if (read == 0) break;
        const std::size_t cut = block.rfind('\n') + 1;  // 0 when the block holds none
        if (!IsUtf8(std::string_view(block).substr(0, cut))) return false;
        block.erase(0, cut);
        carried = block.size();
    }
    if (std::ferror(in.get())) throw ParseError("cannot read the file");
    return IsUtf8(block);
}

bool SourceFile::IsAll(FileEncoding encoding) const {
    if (encoding == FileEncoding::Utf8) return IsAllUtf8();
    bool valid = true;
    const Converter converter = OpenStrict(encoding);
    std::string utf8;
    ReadLines(path_, [&](const std::string& line, std::uint64_t) {
        valid = ToUtf8(converter.get(), line, utf8);
        return valid;
    });
    return valid;
}

void SourceFile::ForEachLine(const LineVisitor& visit, const ProgressVisitor& progress) const {
    const Converter converter = encoding_ == FileEncoding::Utf8 ? nullptr : OpenStrict(encoding_);
    std::string utf8;
    std::uint64_t number = 0;
    ReadLines(path_, [&](const std::string& line, std::uint64_t bytes) {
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
