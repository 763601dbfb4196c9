#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

enum class FileEncoding { Utf8, EucJp, Cp932 };

// A parser's output file, read line by line as UTF-8 whatever it was written in. It is read as UTF-8 when it is
// valid UTF-8, else as EUC-JP, else as code page 932; each guess costs one pass over the file, so memory stays that
// of one line.
class SourceFile {
public:
    // The visitor gets the line without its line end, and the line's number from 1.
    using LineVisitor = std::function<void(std::string_view line, std::uint64_t number)>;
    // Told how many bytes of the file have been read since the last call.
    using ProgressVisitor = std::function<void(std::uint64_t bytes)>;

    // Throws ParseError when the file cannot be opened, or is in none of the three encodings; then the error names
    // the line where the encoding that fitted longest broke off.
    explicit SourceFile(std::filesystem::path path);
    // The same, over bytes already in memory, read as they would be from a file that held them.
    static SourceFile FromBytes(std::string bytes);

    FileEncoding Encoding() const { return encoding_; }
    void ForEachLine(const LineVisitor& visit, const ProgressVisitor& progress = {}) const;

    // Where the bytes are: a file, or memory when `bytes` is set.
    struct Origin {
        std::filesystem::path path;
        std::optional<std::string> bytes;
    };

private:
    // The first byte of the file that the encoding lacks.
    struct BadByte {
        std::uint64_t line = 0;    // from 1
        std::uint64_t column = 0;  // in bytes, from 1
        unsigned char value = 0;
    };

    explicit SourceFile(Origin origin);
    void GuessEncoding();
    std::optional<BadByte> FirstBadByte(FileEncoding encoding) const;
    bool IsAllUtf8() const;

    Origin origin_;
    FileEncoding encoding_ = FileEncoding::Utf8;
};

}  // namespace morvane
