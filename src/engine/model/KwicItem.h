#pragma once

#include <QString>

#include <cstdint>

#include "engine/model/KwicObject.h"
#include "engine/model/KwicPortion.h"
#include "engine/model/KwicTarget.h"

namespace engine {

// One concordance line: the hit's words split into left context, centre and right context, where it lies, and
// its bibliographic text. Byte lengths and offsets are in the encoding the engine counts in, which callers pass.
class KwicItem : public KwicObject {
public:
    KwicPortion left;
    KwicPortion centre;
    KwicPortion right;
    // The running number in the worksheet.
    std::int32_t index = 0;
    KwicTarget* target = nullptr;
    // The byte offset of the first centre word as the engine sent it.
    std::int32_t position = 0;
    // The sentence id of the hit.
    std::int32_t recordNumber = 0;
    bool check = false;
    QString bib;
    // Bytes by which the centre's start has moved through pivot shifts.
    std::int32_t pivotOffset = 0;

    // "( target  (left) (centre) (right))" and a line feed.
    QString ToString() const override;
    QString GetTargetName() const { return target ? target->Name() : QString(); }
    QString GetBib() const { return bib; }

    // The item record, without a line feed; the position written is position plus pivot offset.
    StreamWriter& Write(StreamWriter& writer) const;
    // The item record into this item, which should be new; a record that does not parse throws
    // ListFormatException and leaves what was read. Boundary bits are derived from the phrase numbers.
    StreamReader& Read(StreamReader& reader);

    // Moves the centre n words to the left (n > 0) or -n words to the right, keeping its number of words; a
    // missing neighbour is an empty word.
    void ShiftPivot(int n, const Encoding& encoding);
    // Bit 0x20 of every centre word (k = 0), of the -k-th left word from the centre (k < 0) or of the k-th right
    // word (k > 0); any other k changes nothing.
    void SetWordHighlight(int k, bool on);
    // The words equal in both items: left counted backwards, then centre forward and, when the whole centre is
    // equal, the right context forward.
    void CountCommonWords(const KwicItem& other, int& leftCount, int& centreRightCount) const;

    int GetLeftByteLength(int n, const Encoding& encoding) const;
    int GetCenterRightByteLength(int n, const Encoding& encoding) const;
    // The byte offset of the first left word.
    int GetLeftStartOffset(const Encoding& encoding) const;
    // The morph of the first centre word; empty when the centre has none.
    QString GetCenterMorph() const;

private:
    void DeriveBoundaryBits();
};

}  // namespace engine
