#include "trelk/StringSearch.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "engine/text/RegexFault.h"
#include "trelk/LiteralPlaces.h"
#include "trelk/Refusal.h"
#include "trelk/RequiredText.h"

namespace trelk {
namespace {

// In the matcher's steps, about a millisecond each on this kind of machine for most patterns, and in time.
constexpr int32_t kTimeLimit = 2000;
constexpr std::chrono::milliseconds kTimeAllowed{2000};
// The bytes from a place where a match may begin that the matcher first sees; more only when it reaches their end.
constexpr std::size_t kWindow = 24;

// Whether a pattern that RequiredText() accepts (no alternative, escape or look-around) matches a text cut short
// after the end of a match as it matches the whole. An end anchor looks at where the text ends, and a possessive
// quantifier keeps what it took, even past the end of every match, so that cutting the text would let it match.
bool SeesNothingPastItsMatch(const QString& expression) {
    return !expression.contains(u'$') && !expression.contains(u"*+") && !expression.contains(u"++") &&
           !expression.contains(u"?+") && !expression.contains(u"}+");
}

// The character of three bytes at `at`, as most of a Japanese text is, read without the general decoder's checks;
// 0 when the bytes there are no such character, which that decoder then reads.
UChar32 ThreeByteCharacter(const std::uint8_t* bytes, int32_t at, int32_t size) {
    if ((bytes[at] & 0xF0) != 0xE0 || at + 3 > size) return 0;
    const unsigned second = bytes[at + 1];
    const unsigned third = bytes[at + 2];
    if ((second & 0xC0) != 0x80 || (third & 0xC0) != 0x80) return 0;
    const auto c = static_cast<UChar32>((bytes[at] & 0x0Fu) << 12 | (second & 0x3Fu) << 6 | (third & 0x3Fu));
    return c >= 0x800 && !U_IS_SURROGATE(c) ? c : 0;
}

icu::UnicodeString Unicode(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
}

}  // namespace

// Turns matches in the running text into hits: the words that each match touches, none when it lies in a blank.
// The matches of one sentence come together and in order, so a cursor walks its words forward instead of each match
// looking them up: a frequent string has millions of matches.
class StringSearch::HitMaker {
public:
    HitMaker(const SearchScope& scope, ResultFilter& hits)
        : data_(scope.data), lengths_(scope.data.SurfaceLengths(scope.charset)), hits_(hits) {}

    // A match from `begin` to `end`, both offsets into `text`, in the text of sentence `id`.
    void Add(const SurfaceText& text, std::uint32_t id, std::size_t begin, std::size_t end) {
        begin -= text.Start(id);
        end -= text.Start(id);
        if (id != sentence_ || words_.data() == nullptr || begin < offset_) Start(id, text.blanks);
        // Word k of the text is word k + 1 of the record. The match's first word is the last that starts at or
        // before it, and its words end before the first offset, a word's start or the text's end, at or after its
        // end: mostly the next word's start.
        // Every word of a sentence with a match may be stepped over, so the cursor is stepped in locals.
        const std::size_t size = words_.size();
        std::size_t word = word_;
        std::size_t offset = offset_;
        std::size_t next = next_;
        while (word < size && next <= begin) {
            offset = next;
            if (++word < size) next = Next(word, offset);
        }
        word_ = word;
        offset_ = offset;
        next_ = next;
        std::size_t first = word_;
        std::size_t at = next_;  // where the word after `first` starts
        if (blank_ != 0 && first < size && begin >= offset_ + lengths_[words_[first]]) {
            // The match begins in the blank after that word, so it does not touch it, and may touch none.
            if (next_ >= end) return;
            ++first;
            at = Next(first, next_);
        }
        std::size_t last = first + 1;
        for (; at < end && last <= size; ++last) {
            if (last < size) at = Next(last, at);
        }
        hits_.Add({id, static_cast<std::uint32_t>(first + 1), static_cast<std::uint32_t>(last + 1)});
    }

    // Sentence `id` may have matches: its words, which lie far from its text and from the last sentence's, are
    // asked of memory while the matcher works.
    void ExpectWords(std::uint32_t id) {
        expected_ = &data_.Sentences()[id];
        expectedWords_ = data_.InnerWords(*expected_);
        // A cache line holds sixteen words.
        for (std::size_t at = 0; at < expectedWords_.size(); at += 16) __builtin_prefetch(expectedWords_.data() + at);
    }

private:
    void Start(std::uint32_t id, bool blanks) {
        sentence_ = id;
        blank_ = blanks ? 1 : 0;
        const SentenceData* const sentence = &data_.Sentences()[id];
        words_ = sentence == expected_ ? expectedWords_ : data_.InnerWords(*sentence);
        word_ = 0;
        offset_ = 0;
        next_ = words_.empty() ? 0 : Next(0, 0);
    }

    // Where the word after word `k`, which starts at `offset`, starts; after the last word, the text's end.
    std::size_t Next(std::size_t k, std::size_t offset) const {
        return offset + lengths_[words_[k]] + (k + 1 < words_.size() ? blank_ : 0);
    }

    const CorpusData& data_;
    std::span<const std::uint32_t> lengths_;
    ResultFilter& hits_;
    // The sentence that the next matches are expected in, and its words, once asked of memory.
    const SentenceData* expected_ = nullptr;
    std::span<const store::WordId> expectedWords_;
    std::uint32_t sentence_ = 0;
    std::size_t blank_ = 0;  // the bytes between two words
    std::span<const store::WordId> words_;
    // The cursor: word_ starts at offset_ in the sentence's text, and the word after it at next_.
    std::size_t word_ = 0;
    std::size_t offset_ = 0;
    std::size_t next_ = 0;
};

StringSearch::StringSearch(const QString& expression, bool ignoreCase, bool useRegExp) {
    if (expression.isEmpty()) throw Refusal("The search string is empty");
    if (!useRegExp && !ignoreCase) {
        literal_ = ByteSearch(expression.toStdString());
        return;
    }
    const uint32_t flags = (useRegExp ? 0 : UREGEX_LITERAL) | (ignoreCase ? UREGEX_CASE_INSENSITIVE : 0);
    UParseError where;
    UErrorCode status = U_ZERO_ERROR;
    pattern_.reset(icu::RegexPattern::compile(Unicode(expression), flags, where, status));
    if (U_FAILURE(status)) {
        throw Refusal("The regular expression is faulty " +
                      engine::RegexFaultAt(where.offset, static_cast<std::int32_t>(expression.size()), status));
    }
    matcher_.reset(pattern_->matcher(status));
    deadline_ = std::make_unique<engine::MatchDeadline>(*matcher_, kTimeLimit, kTimeAllowed);
    if (useRegExp && !ignoreCase) {
        required_ = ByteSearch(RequiredText(expression));
        // A quantifier after the text would make its last character optional, so that a match could begin earlier.
        const QString required = QString::fromStdString(required_.Needle());
        const QStringView after = QStringView(expression).mid(required.size());
        requiredFirst_ = !required.isEmpty() && expression.startsWith(required) && !after.startsWith(u'?') &&
                         !after.startsWith(u'*') && !after.startsWith(u'{');
        requiredLast_ = !required.isEmpty() && expression.endsWith(required) && SeesNothingPastItsMatch(expression);
    }
}

void StringSearch::Run(const SearchScope& scope, ResultFilter& hits) {
    HitMaker maker(scope, hits);
    const SurfaceText& text = scope.data.Text(scope.charset);
    if (pattern_) {
        FindPattern(scope, text, maker);
        // The matcher must not keep pointing into a sentence of the text, which may change.
        matcher_->reset(icu::UnicodeString());
    } else {
        FindLiteral(scope, text, maker);
    }
}

// One search through the whole text. A match cannot cross into the next sentence unless the literal holds a line
// feed, which the text of no sentence does; such a match is passed over.
void StringSearch::FindLiteral(const SearchScope& scope, const SurfaceText& text, HitMaker& maker) const {
    const auto& sentences = scope.data.Sentences();
    if (!text.blanks) {
        if (const auto places = LiteralPlaces(scope.data, scope.charset, literal_.Needle()).Find(text)) {
            AddLeftmost(scope, text, *places, maker);
            return;
        }
    }
    const std::string_view bytes = text.Bytes();
    const std::size_t size = literal_.Needle().size();
    std::uint32_t id = 0;
    bool included = !sentences.empty() && scope.Includes(sentences[0]);
    for (std::size_t offset = literal_.Find(bytes, 0); offset != ByteSearch::npos;) {
        if (text.Start(id + 1) <= offset) {
            while (text.Start(id + 1) <= offset) ++id;
            included = scope.Includes(sentences[id]);
        }
        if (offset + size >= text.Start(id + 1)) {
            offset = literal_.Find(bytes, offset + 1);
            continue;
        }
        if (included) maker.Add(text, id, offset, offset + size);
        offset = literal_.Find(bytes, offset + size);
    }
}

// Of matches that overlap, the leftmost, as one search through the text would find them.
void StringSearch::AddLeftmost(const SearchScope& scope, const SurfaceText& text,
                               const std::vector<std::uint32_t>& places, HitMaker& maker) const {
    const auto& sentences = scope.data.Sentences();
    std::uint32_t id = 0;
    std::size_t free = 0;
    for (const std::uint32_t offset : places) {
        if (offset < free) continue;
        if (text.Start(id + 1) <= offset)
            id = static_cast<std::uint32_t>(std::ranges::upper_bound(text.starts.View(), offset) - text.starts.begin() -
                                            1);
        if (scope.Includes(sentences[id])) maker.Add(text, id, offset, offset + literal_.Needle().size());
        free = offset + literal_.Needle().size();
    }
}

// Only the sentences where the text that every match holds stands, which one pass over the text finds. When every
// match begins with that text, the matcher tries the places where it stands and no other.
void StringSearch::FindRequired(const SearchScope& scope, const SurfaceText& text, HitMaker& maker,
                                UErrorCode& status) {
    const auto& sentences = scope.data.Sentences();
    const std::string_view bytes = text.Bytes();
    // A sentence's record lies far from its text, so it is read only when a filter may leave it out.
    const bool all = scope.IncludesAll();
    std::uint32_t id = 0;
    for (std::size_t offset = required_.Find(bytes, 0); offset != ByteSearch::npos && U_SUCCESS(status);) {
        while (text.Start(id + 1) <= offset) ++id;
        if (!all && !scope.Includes(sentences[id])) {
            offset = required_.Find(bytes, text.Start(id + 1));
        } else if (requiredFirst_) {
            offset = required_.Find(bytes, MatchAt(text, id, offset, maker, status));
        } else {
            // The next sentence that holds the text is found first, so that its record, which lies far from its
            // text, is asked of memory while this one is matched.
            const std::size_t next = required_.Find(bytes, text.Start(id + 1));
            std::uint32_t ahead = id;
            while (next != ByteSearch::npos && text.Start(ahead + 1) <= next) ++ahead;
            __builtin_prefetch(&sentences[ahead]);
            MatchSentence(text, id, offset, maker, status);
            offset = next;
        }
    }
}

// A match that begins at `offset`, which holds no anchor or look-behind before it since the pattern begins with
// plain text. The matcher sees the rest of the sentence only when what it saw did not settle the match. Returns
// where a next match may begin.
std::size_t StringSearch::MatchAt(const SurfaceText& text, std::uint32_t id, std::size_t offset, HitMaker& maker,
                                  UErrorCode& status) {
    // The line feed at the sentence's end is no part of it.
    const std::size_t end = text.Start(id + 1) - 1;
    std::size_t stop = std::min(end, offset + kWindow);
    while (stop < end && (static_cast<unsigned char>(text.bytes[stop]) & 0xC0) == 0x80) ++stop;
    for (;;) {
        Decode(text.bytes.data() + offset, stop - offset);
        deadline_->Start();
        const bool found = matcher_->lookingAt(status);
        if (U_FAILURE(status)) return end;
        if (stop < end && matcher_->hitEnd()) {
            stop = end;
            continue;
        }
        if (!found) return offset + 1;
        const std::size_t matchEnd = offset + unitBytes_[static_cast<std::size_t>(matcher_->end(status))];
        maker.Add(text, id, offset, matchEnd);
        return matchEnd;
    }
}

// The sentence alone is the matcher's input, so that anchors and look-arounds see that sentence only. With required
// text, whose first place in the sentence is `required`, the matcher looks for a next match only while that text
// still stands at or after where it would begin: every match holds it. Else a pattern such as ".*する" would retry
// every place after its last match, each to the sentence's end, for nothing.
void StringSearch::MatchSentence(const SurfaceText& text, std::uint32_t id, std::size_t required, HitMaker& maker,
                                 UErrorCode& status) {
    const std::uint32_t start = text.Start(id);
    const std::uint32_t end = text.Start(id + 1) - 1;
    const std::string_view sentence(text.bytes.data(), end);
    maker.ExpectWords(id);
    Decode(text.bytes.data() + start, (requiredLast_ ? LastRequiredEnd(sentence, required) : end) - start);
    for (std::size_t from = start;;) {
        if (required < from) required = required_.Find(sentence, from);
        if (required == ByteSearch::npos) return;
        deadline_->Start();
        if (!matcher_->find(status) || U_FAILURE(status)) return;
        const int32_t matchBegin = matcher_->start(status);
        const int32_t matchEnd = matcher_->end(status);
        if (matchEnd > matchBegin) maker.Add(text, id, start + unitBytes_[matchBegin], start + unitBytes_[matchEnd]);
        // An empty match, which needs no required text, sends the matcher on from the next character.
        from = start + unitBytes_[matchEnd] + (matchEnd > matchBegin ? 0 : 1);
    }
}

// Where the last place of the required text in `sentence`, the first being `required`, ends. A pattern that ends
// with that text and sees nothing past its match matches the sentence up to there as it matches the whole, and a
// pattern such as ".*する" spares the matcher the rest, which it would run to and back from.
std::size_t StringSearch::LastRequiredEnd(std::string_view sentence, std::size_t required) const {
    for (std::size_t next = required; next != ByteSearch::npos; next = required_.Find(sentence, next + 1))
        required = next;
    return required + required_.Needle().size();
}

// Makes `length` bytes of UTF-8 the matcher's input. No UTF-8 character has fewer bytes than UTF-16 units.
void StringSearch::Decode(const char* bytes, std::size_t length) {
    const auto* const from = reinterpret_cast<const std::uint8_t*>(bytes);
    const auto size = static_cast<int32_t>(length);
    if (units_.size() < length + 1) {
        units_.resize(length + 1);
        unitBytes_.resize(length + 1);
    }
    UChar* const units = units_.data();
    std::uint32_t* const unitBytes = unitBytes_.data();
    int32_t count = 0;
    for (int32_t at = 0; at < size;) {
        const auto begin = static_cast<std::uint32_t>(at);
        if (const UChar32 three = ThreeByteCharacter(from, at, size); three != 0) {
            units[count] = static_cast<UChar>(three);
            unitBytes[count++] = begin;
            at += 3;
            continue;
        }
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(from, at, size, c);
        if (U_IS_BMP(c)) {
            units[count] = static_cast<UChar>(c);
            unitBytes[count++] = begin;
        } else {
            units[count] = U16_LEAD(c);
            unitBytes[count++] = begin;
            units[count] = U16_TRAIL(c);
            unitBytes[count++] = begin;
        }
    }
    unitBytes[count] = static_cast<std::uint32_t>(size);
    sentence_.setTo(false, units, count);
    matcher_->reset(sentence_);
}

void StringSearch::FindPattern(const SearchScope& scope, const SurfaceText& text, HitMaker& maker) {
    const auto& sentences = scope.data.Sentences();
    UErrorCode status = U_ZERO_ERROR;
    if (!required_.Needle().empty()) {
        FindRequired(scope, text, maker, status);
    } else {
        for (std::uint32_t id = 0; id < sentences.size() && U_SUCCESS(status); ++id) {
            if (scope.Includes(sentences[id])) MatchSentence(text, id, text.Start(id), maker, status);
        }
    }
    if (engine::MatchDeadline::TookTooLong(status)) {
        matcher_->reset(icu::UnicodeString());
        throw Refusal("The regular expression takes too long; make it simpler");
    }
    if (U_FAILURE(status)) {
        matcher_->reset(icu::UnicodeString());
        throw Refusal("The regular expression cannot be matched: " + engine::RegexFaultReason(status));
    }
}

}  // namespace trelk
