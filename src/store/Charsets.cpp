/*
 * Converts UTF-8 text through ICU, to measure its bytes in an encoding or to see what survives the
 * trip there and back. Both public functions rest on Encode, which goes by way of UTF-16, and they
 * share one pair of converters per thread.
 */
#include "store/Charsets.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include "store/Error.h"

namespace store {
namespace {

icu::LocalUConverterPointer Open(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUConverterPointer converter(ucnv_open(name, &status));
    if (U_FAILURE(status)) throw Error(std::string("ICU lacks the encoding ") + name);
    return converter;
}

UConverter* LegacyConverter(Charset charset) {
    // A converter carries state and must not serve two threads at once, so each thread opens its
    // own pair on first use and keeps it.
    thread_local const icu::LocalUConverterPointer shiftJis = Open("Shift_JIS");
    thread_local const icu::LocalUConverterPointer eucJp = Open("EUC_JP");
    return (charset == Charset::ShiftJis ? shiftJis : eucJp).getAlias();
}

std::string Encode(std::string_view text, Charset charset) {
    if (charset == Charset::Utf8) return std::string(text);
    const auto unicode = icu::UnicodeString::fromUTF8(text);
    UConverter* converter = LegacyConverter(charset);
    // ICU's macro gives an upper bound, so one extract is enough and its result cuts the string to
    // length.
    std::string bytes(UCNV_GET_MAX_BYTES_FOR_STRING(unicode.length(), ucnv_getMaxCharSize(converter)), '\0');
    UErrorCode status = U_ZERO_ERROR;
    bytes.resize(unicode.extract(bytes.data(), static_cast<int32_t>(bytes.size()), converter, status));
    return bytes;
}

}  // namespace

ByteCounts EncodedLengths(std::string_view text) {
    ByteCounts lengths;
    for (const Charset charset : kCharsets) lengths[charset] = static_cast<std::uint32_t>(Encode(text, charset).size());
    return lengths;
}

std::string AsReceived(std::string_view text, Charset charset) {
    std::string bytes = Encode(text, charset);
    if (charset == Charset::Utf8) return bytes;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString unicode(bytes.data(), static_cast<int32_t>(bytes.size()), LegacyConverter(charset),
                                     status);
    std::string received;
    return unicode.toUTF8String(received);
}

}  // namespace store
