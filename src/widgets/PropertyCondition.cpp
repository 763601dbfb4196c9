/*
 * Turns one word's condition into parenthesised items on a stream and back. Write emits the place,
 * the attribute name and the quoted value, then the flags that differ from their defaults; Read
 * takes the place and hands the rest of the item to ReadItem. Both switch the stream's quote mode
 * as they go, so the order of these switches is part of the format.
 */
#include "widgets/PropertyCondition.h"

#include "engine/text/StreamReader.h"
#include "engine/text/StreamWriter.h"

namespace widgets {

void PropertyCondition::SetValue(int attribute, const QString& value) {
    const std::size_t slot = engine::AttributeSlot(attribute);
    values[slot] = value;
    regularExpression[slot] = false;
    caseSensitive[slot] = true;
}

void PropertyCondition::ClearValues() {
    for (int attribute = 0; attribute < engine::kAttributeCount; ++attribute) SetValue(attribute, QString());
}

void PropertyCondition::Write(engine::StreamWriter& writer) const {
    // The caller's quote mode is kept here and put back at the end, because names go out unquoted
    // and values quoted.
    const bool quote = writer.Quote();
    const auto place = [&] { writer.Put('(').PutNumber(x).Put(' ').PutNumber(y).Put(' '); };
    for (std::size_t slot = 0; slot < values.size(); ++slot) {
        if (values[slot].isEmpty()) continue;
        place();
        writer.SetQuote(false);
        writer.WriteString(engine::AttributeNames()[slot]).Put(' ');
        writer.SetQuote(true);
        writer.WriteString(values[slot]).Put(' ');
        // With x 0, y 1 and both flags at their defaults an item is "(0 1 ", name, value and ") ";
        // a flag is written just when it differs from what SetValue leaves.
        if (regularExpression[slot]) writer.Put("(UseRegExp 1)");
        if (!caseSensitive[slot]) writer.Put(" (IgnoreCase 1)");
        if (regularExpression[slot] || !caseSensitive[slot]) writer.Put(' ');
        writer.Put(") ");
    }
    if (rid) {
        place();
        writer.Put("rid ) ");
    }
    writer.SetQuote(quote);
}

void PropertyCondition::Read(engine::StreamReader& reader, int* xOut, int* yOut) {
    ClearValues();
    while (reader.PeekIs('(')) {
        reader.ReadOpenParen();
        int itemX = 0;
        int itemY = 0;
        reader.ReadNumber(itemX).ReadNumber(itemY);
        if (xOut) *xOut = itemX;
        if (yOut) *yOut = itemY;
        ReadItem(reader);
    }
}

void PropertyCondition::ReadItem(engine::StreamReader& reader) {
    const bool quote = reader.Quote();
    QString name;
    reader.SetQuote(false);
    reader.ReadString(name);
    if (name == u"rid") {
        rid = true;
        reader.ReadCloseParen();
        reader.SetQuote(quote);
        return;
    }
    QString value;
    reader.SetQuote(true);
    reader.ReadString(value);
    const int attribute = engine::GetAttributeIndex(name);
    // An unknown attribute name gives a negative index: its value and options are still read, so
    // that the next item starts in the right place. SetValue resets both flags, so it must come
    // before the options.
    if (attribute >= 0) SetValue(attribute, value);
    reader.SetQuote(false);
    while (reader.PeekIs('(')) {
        reader.ReadOpenParen();
        QString option;
        reader.ReadString(option);
        const int number = reader.ReadInt();
        reader.ReadCloseParen();
        if (attribute < 0 || number != 1) continue;
        if (option == u"UseRegExp") regularExpression[engine::AttributeSlot(attribute)] = true;
        if (option == u"IgnoreCase") caseSensitive[engine::AttributeSlot(attribute)] = false;
    }
    reader.ReadCloseParen();
    reader.SetQuote(quote);
}

}  // namespace widgets
