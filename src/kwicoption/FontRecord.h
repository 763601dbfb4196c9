#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kwicoption {

// A font as the profile stores it: exactly 92 bytes, in this machine's byte order, that the programs with windows
// turn into their fonts.
struct FontRecord {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 400;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 1;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    char16_t faceName[32] = {};

    static FontRecord Make(const QString& face, int height, int weight, bool italic);
    // Null unless the bytes are exactly a record.
    static bool FromBytes(const QByteArray& bytes, FontRecord& record);
    QByteArray ToBytes() const;
    QString Face() const;
    // At most 31 code units are kept.
    void SetFace(const QString& face);
};

static_assert(sizeof(FontRecord) == 92);

}  // namespace kwicoption
