/*
 * Builds font records and converts them to and from the raw 92 bytes that the profile stores.
 */
#include "kwicoption/FontRecord.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kwicoption {

FontRecord FontRecord::Make(const QString& face, int height, int weight, bool italic) {
    FontRecord record;
    record.height = height;
    record.weight = weight;
    record.italic = italic ? 1 : 0;
    record.SetFace(face);
    return record;
}

bool FontRecord::FromBytes(const QByteArray& bytes, FontRecord& record) {
    if (std::cmp_not_equal(bytes.size(), sizeof(FontRecord))) return false;
    std::memcpy(&record, bytes.constData(), sizeof(FontRecord));
    // Stored bytes may lack a terminator, and Face reads up to the first zero unit.
    record.faceName[31] = 0;
    return true;
}

QByteArray FontRecord::ToBytes() const {
    return QByteArray(reinterpret_cast<const char*>(this), sizeof(FontRecord));
}

QString FontRecord::Face() const {
    return QString::fromUtf16(faceName);
}

void FontRecord::SetFace(const QString& face) {
    std::fill(std::begin(faceName), std::end(faceName), u'\0');
    // The last of the 32 units stays zero: a name of 40 units keeps its first 31.
    const auto length = std::min<qsizetype>(face.size(), 31);
    std::copy_n(face.utf16(), length, faceName);
}

}  // namespace kwicoption
