/*
 * Converts between Qt strings and the bytes of a named encoding through ICU, with Qt's own
 * conversion as a shortcut for UTF-8. The constructor looks the name up, so an unknown one throws
 * there. Conversions borrow the calling thread's cached converter, while validation opens its own.
 */
#include "engine/text/Encoding.h"

#include <QByteArrayView>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <iterator>
#include <map>
#include <memory>

namespace engine {
namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPointer = std::unique_ptr<UConverter, ConverterCloser>;

// ICU's converters keep state between calls, so each thread has its own, opened on first use.
UConverter* ConverterFor(const std::string& name) {
    thread_local std::map<std::string, ConverterPointer, std::less<>> converters;
    auto found = converters.find(name);
    if (found != converters.end()) {
        // An earlier conversion may have stopped midway, and its leftover state must not leak into
        // this one.
        ucnv_reset(found->second.get());
        return found->second.get();
    }
    UErrorCode status = U_ZERO_ERROR;
    ConverterPointer converter(ucnv_open(name.c_str(), &status));
    // Thrown before anything is stored, so a failed name leaves no null converter in the map.
    if (U_FAILURE(status)) throw UnknownEncoding(name);
    // The map keeps ownership and its nodes do not move, so the pointer stays good for the
    // thread's life; callers must not close it.
    return converters.emplace(name, std::move(converter)).first->second.get();
}

// Stops the conversion at an illegal or unassigned sequence, but lets through the converter's own substitution
// bytes, which Encode writes for a character that the encoding lacks.
void StopUnlessSubstitution(const void* context, UConverterToUnicodeArgs* args, const char* codeUnits, int32_t length,
                            UConverterCallbackReason reason, UErrorCode* error) {
    // The reasons above this one are notices of reset, close or clone, not faulty input.
    if (reason > UCNV_IRREGULAR) return;
    const auto* substitution = static_cast<const std::string*>(context);
    // The error is already set on entry, so returning without clearing it is what stops the
    // conversion.
    if (reason == UCNV_UNASSIGNED && std::string_view(codeUnits, static_cast<std::size_t>(length)) == *substitution) {
        *error = U_ZERO_ERROR;
        ucnv_cbToUWriteSub(args, 0, error);
    }
}

const UChar* Units(QStringView text) {
    return reinterpret_cast<const UChar*>(text.utf16());
}

}  // namespace

Encoding::Encoding(std::string name) : name_(std::move(name)) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU gives its canonical name here, so a spelling such as "utf-8" takes the shortcut as well.
    utf8_ = std::string_view(ucnv_getName(ConverterFor(name_), &status)) == "UTF-8";
}

Encoding Encoding::Utf8() {
    return Encoding("UTF-8");
}

std::string Encoding::Encode(QStringView text) const {
    std::string bytes;
    AppendEncoded(bytes, text);
    return bytes;
}

bool Encoding::AppendEncoded(std::string& out, QStringView text) const {
    if (text.isEmpty()) return true;
    if (utf8_) {
        const QByteArray bytes = text.toUtf8();
        out.append(bytes.cbegin(), bytes.cend());
        return true;
    }
    UConverter* converter = ConverterFor(name_);
    const std::size_t start = out.size();
    // Makes room for the worst case, so one call is enough: 3 code units at up to 2 bytes each
    // reserve (3 + 10) * 2 = 26 bytes. The surplus is cut off below.
    out.resize(start + UCNV_GET_MAX_BYTES_FOR_STRING(text.size(), ucnv_getMaxCharSize(converter)));
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_fromUChars(converter, out.data() + start, static_cast<int32_t>(out.size() - start),
                                           Units(text), static_cast<int32_t>(text.size()), &status);
    // On failure the buffer goes back to its former length, so what the caller had gathered before
    // stays intact.
    out.resize(U_FAILURE(status) ? start : start + static_cast<std::size_t>(length));
    return U_SUCCESS(status);
}

bool Encoding::IsValid(std::string_view bytes) const {
    if (utf8_) return QByteArrayView(bytes).isValidUtf8();
    // A converter of its own, since the stopping callback would change the kept one for every later caller.
    UErrorCode status = U_ZERO_ERROR;
    const ConverterPointer converter(ucnv_open(name_.c_str(), &status));
    char substitution[8];
    // Carries the capacity in and the actual length out.
    int8_t substitutionLength = sizeof substitution;
    ucnv_getSubstChars(converter.get(), substitution, &substitutionLength, &status);
    const std::string ownSubstitution(substitution,
                                      U_SUCCESS(status) ? static_cast<std::size_t>(substitutionLength) : 0);
    // The callback keeps only a pointer to the substitution bytes, so they must outlive the
    // conversion loop.
    ucnv_setToUCallBack(converter.get(), StopUnlessSubstitution, &ownSubstitution, nullptr, nullptr, &status);
    // One check covers the opening too, since ICU calls do nothing once the status holds a
    // failure.
    if (U_FAILURE(status)) return false;
    UChar block[1 << 14];
    const char* source = bytes.data();
    const char* const end = source + bytes.size();
    do {
        UChar* target = block;
        // A full block is no fault: its text is discarded and the next round goes on from where
        // source stands. The status must be reset first, or ICU would return at once.
        status = U_ZERO_ERROR;
        // The flush flag marks the end of the input, so a character cut off there counts as
        // invalid.
        ucnv_toUnicode(converter.get(), &target, block + std::size(block), &source, end, nullptr, true, &status);
    } while (status == U_BUFFER_OVERFLOW_ERROR);
    return U_SUCCESS(status);
}

bool Encoding::SameAs(const Encoding& other) const {
    UErrorCode status = U_ZERO_ERROR;
    const std::string_view mine = ucnv_getName(ConverterFor(name_), &status);
    // Comparing canonical names makes two aliases of one encoding equal.
    return mine == std::string_view(ucnv_getName(ConverterFor(other.name_), &status)) && U_SUCCESS(status);
}

QString Encoding::Decode(std::string_view bytes) const {
    if (bytes.empty()) return {};
    if (utf8_) return QString::fromUtf8(QByteArrayView(bytes));
    UConverter* converter = ConverterFor(name_);
    // One byte gives at most two code units (a surrogate pair, or a substitution), whatever the encoding.
    QString text(std::ssize(bytes) * 2 + 1, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_toUChars(converter, reinterpret_cast<UChar*>(text.data()), static_cast<int32_t>(text.size()), bytes.data(),
                      static_cast<int32_t>(bytes.size()), &status);
    // A failed conversion gives an empty string, not a partial one.
    text.resize(U_FAILURE(status) ? 0 : length);
    return text;
}

std::string ConvertToEncoding(QStringView text, const std::string& encodingName) {
    // Text ends at its first null character: "ab", a null and "cd" convert as "ab".
    const auto end = text.indexOf(QChar(u'\0'));
    if (end >= 0) text = text.left(end);
    std::string bytes = Encoding(encodingName).Encode(text);
    // A failed conversion yields no bytes, so "?" stands in for text that was not empty; empty
    // text stays empty.
    return bytes.empty() && !text.isEmpty() ? std::string("?") : bytes;
}

std::string ConvertToMS932(QStringView text) {
    return ConvertToEncoding(text, "MS932");
}

}  // namespace engine
