#pragma once

#include <QString>
#include <QStringView>

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// The name of an encoding that ICU does not know, as in a hand-edited setting.
class UnknownEncoding : public std::runtime_error {
public:
    explicit UnknownEncoding(const std::string& name) : std::runtime_error("Unknown encoding: " + name) {}
};

// A named byte encoding. Cheap to copy; its converters are opened once per thread and kept.
class Encoding {
public:
    // Throws UnknownEncoding when ICU has no converter of that name. Names compare as ICU's aliases do, so
    // "ShiftJIS", "Shift_JIS" and "shift-jis" are one encoding.
    explicit Encoding(std::string name);

    static Encoding Utf8();

    const std::string& Name() const { return name_; }
    bool IsUtf8() const { return utf8_; }

    // A character that the encoding lacks becomes its converter's substitution bytes.
    std::string Encode(QStringView text) const;
    // False, with nothing appended, when the converter fails.
    bool AppendEncoded(std::string& out, QStringView text) const;
    // An invalid sequence becomes the substitution character.
    QString Decode(std::string_view bytes) const;
    // True when every byte sequence is a character of the encoding: no invalid or unassigned sequence, which
    // Decode would replace.
    bool IsValid(std::string_view bytes) const;
    // True when both names select one converter, as "ShiftJIS" and "Shift_JIS" do.
    bool SameAs(const Encoding& other) const;

private:
    std::string name_;
    bool utf8_ = false;
};

// The text in the named encoding; "?" when the converter's output would not fit (never for the encodings in use).
// A U+0000 ends the result.
std::string ConvertToEncoding(QStringView text, const std::string& encodingName);
std::string ConvertToMS932(QStringView text);

}  // namespace engine
