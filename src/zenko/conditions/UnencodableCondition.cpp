/*
 * Tests a condition's text by encoding and decoding it, and throws with a list of the characters
 * that were lost. Text that survives costs one round trip.
 */
#include "zenko/conditions/UnencodableCondition.h"

#include <QStringList>

#include "engine/text/Encoding.h"

namespace zenko {
namespace {

bool RoundTrips(const engine::Encoding& encoding, QStringView text) {
    return encoding.Decode(encoding.Encode(text)) == text;
}

}  // namespace

void UnencodableCondition::Check(const engine::Encoding& encoding, const QString& text) {
    if (RoundTrips(encoding, text)) return;
    // Only a failing text is taken apart, a code point at a time, to name what is lacking.
    QStringList lacking;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one character, since its halves would fail alone even where
        // the pair can be encoded.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!RoundTrips(encoding, character) && !lacking.contains(character)) lacking << character;
        i += length;
    }
    // Both values go into one arg call, so a "%1" among them is not taken for a placeholder.
    throw UnencodableCondition(QStringLiteral("The engine encoding %1 cannot carry these characters of the "
                                              "condition: %2\nNothing was searched. Change the condition, or set "
                                              "Engine.Encode to UTF-8.")
                                   .arg(QString::fromStdString(encoding.Name()), lacking.join(QStringLiteral(" "))));
}

}  // namespace zenko
