/*
 * Holds a hit as three runs of words, left, centre and right, and reads, writes, shifts and
 * measures it. ShiftPivot moves words between the runs and records the distance in pivotOffset,
 * which Write and GetLeftStartOffset add to position; position itself stays as read. Lengths are
 * bytes in the given encoding, not characters.
 */
#include "engine/model/KwicItem.h"

#include <iterator>

namespace engine {
namespace {

int EncodedLength(const QString& text, const Encoding& encoding) {
    return static_cast<int>(encoding.Encode(text).size());
}

void SetHighlight(KwicProperty& word, bool on) {
    word.SetFlags(on ? (word.Flags() | 0x20) : (word.Flags() & ~0x20));
}

}  // namespace

QString KwicItem::ToString() const {
    return QStringLiteral("( ") + GetTargetName() + QStringLiteral("  (") + left.ToString() + QStringLiteral(") (") +
           centre.ToString() + QStringLiteral(") (") + right.ToString() + QStringLiteral("))\n");
}

StreamWriter& KwicItem::Write(StreamWriter& writer) const {
    writer.Put('(').PutNumber(recordNumber).Put(' ');
    if (target) {
        target->Write(writer);
    } else {
        writer.Put("\"\"");
    }
    writer.Put(' ').PutNumber(position + pivotOffset).Put(' ');
    for (const KwicPortion* portion : {&left, &centre, &right}) {
        writer.Put('(');
        portion->Write(writer).Put(") ");
    }
    writer.SetQuote(true);
    writer.WriteString(bib);
    writer.SetQuote(false);
    return writer.Put(" )");
}

StreamReader& KwicItem::Read(StreamReader& reader) {
    reader.ReadOpenParen().ReadNumber(recordNumber);
    target = ReadKwicTarget(reader);
    reader.ReadNumber(position);
    left.Read(reader);
    centre.Read(reader);
    right.Read(reader);
    if (!reader.AtCloseParen()) {
        reader.SetQuote(reader.PeekIs('"'));
        reader.ReadString(bib);
    }
    reader.ReadCloseParen();
    reader.SetQuote(false);
    // Needs the three portions complete, since neighbours are compared across their borders.
    DeriveBoundaryBits();
    return reader;
}

void KwicItem::DeriveBoundaryBits() {
    std::vector<KwicProperty*> words;
    words.reserve(left.Words().size() + centre.Words().size() + right.Words().size());
    for (KwicPortion* portion : {&left, &centre, &right}) {
        for (KwicProperty& word : portion->Words()) words.push_back(&word);
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const int phrase = words[i]->Phrase();
        const int before = i == 0 ? -1 : words[i - 1]->Phrase();
        const int after = i + 1 == words.size() ? 9999 : words[i + 1]->Phrase();
        // 4 marks a word in a phrase, 1 its first word and 2 its last; phrase 0 gets no bits.
        // Phrases 1 1 2 give 5, 6 and 7, the ends being covered by -1 and 9999.
        const int bits = phrase == 0 ? 0 : 4 + (before != phrase ? 1 : 0) + (phrase != after ? 2 : 0);
        words[i]->SetBoundaryBits(static_cast<std::uint8_t>(bits));
    }
}

void KwicItem::ShiftPivot(int n, const Encoding& encoding) {
    auto& l = left.Words();
    auto& c = centre.Words();
    auto& r = right.Words();
    // Each step moves the pivot one word left and keeps the centre's size. With left a b, centre c
    // and right d, one step gives a, b and c d. An empty word stands in when left runs out.
    for (; n > 0; --n) {
        KwicProperty word;
        if (!l.empty()) {
            word = std::move(l.back());
            l.pop_back();
        }
        pivotOffset -= word.GetMorphByteLength(encoding);
        c.insert(c.begin(), std::move(word));
        r.insert(r.begin(), std::move(c.back()));
        c.pop_back();
    }
    for (; n < 0; ++n) {
        KwicProperty word;
        if (!r.empty()) {
            word = std::move(r.front());
            r.erase(r.begin());
        }
        // Pushed before the front is taken, so the front exists even if the centre was empty.
        c.push_back(std::move(word));
        pivotOffset += c.front().GetMorphByteLength(encoding);
        l.push_back(std::move(c.front()));
        c.erase(c.begin());
    }
}

// k counts from the centre: -1 is the last left word, 1 the first right one, 0 the whole centre;
// beyond either side nothing happens.
void KwicItem::SetWordHighlight(int k, bool on) {
    if (k == 0) {
        for (KwicProperty& word : centre.Words()) SetHighlight(word, on);
    } else if (k < 0 && -k <= left.Size()) {
        SetHighlight(*std::prev(left.Words().end(), -k), on);
    } else if (k > 0 && k <= right.Size()) {
        SetHighlight(*std::next(right.Words().begin(), k - 1), on);
    }
}

void KwicItem::CountCommonWords(const KwicItem& other, int& leftCount, int& centreRightCount) const {
    leftCount = left.CountCommonWords(other.left, true);
    centreRightCount = centre.CountCommonWords(other.centre, false);
    // The right side counts only when the whole centre agrees, so that the count is one unbroken
    // run.
    if (centreRightCount == centre.Size()) centreRightCount += right.CountCommonWords(other.right, false);
}

int KwicItem::GetLeftByteLength(int n, const Encoding& encoding) const {
    return EncodedLength(left.ToText(-n, false, false), encoding);
}

int KwicItem::GetCenterRightByteLength(int n, const Encoding& encoding) const {
    int length = EncodedLength(centre.ToText(n, false, false), encoding);
    if (n > centre.Size()) length += EncodedLength(right.ToText(n - centre.Size(), false, false), encoding);
    return length;
}

int KwicItem::GetLeftStartOffset(const Encoding& encoding) const {
    // With position 100, pivotOffset -4 and 30 bytes of left text the result is 66.
    return position + pivotOffset - EncodedLength(left.ToString(), encoding);
}

QString KwicItem::GetCenterMorph() const {
    return centre.Words().empty() ? QString() : centre.Words().front().GetValue(Morph);
}

}  // namespace engine
