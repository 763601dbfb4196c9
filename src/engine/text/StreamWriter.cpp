#include "engine/text/StreamWriter.h"

namespace engine {
namespace {

bool NeedsEscape(QStringView text) {
    for (const QChar c : text) {
        if (c == u'&' || c == u'"' || c == u'(' || c == u')') return true;
    }
    return false;
}

}  // namespace

QString EscapeListText(QStringView text) {
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'&': escaped += u"&amp;"; break;
            case u'"': escaped += u"&quot;"; break;
            case u'(': escaped += u"&lpar;"; break;
            case u')': escaped += u"&rpar;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// "&amp;" goes last, so that a text that held an entity's name literally comes back as it was.
QString UnescapeListText(QStringView text) {
    if (!text.contains(u'&')) return text.toString();
    QString plain = text.toString();
    plain.replace(QStringLiteral("&lpar;"), QStringLiteral("("))
        .replace(QStringLiteral("&rpar;"), QStringLiteral(")"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return plain;
}

StreamWriter& StreamWriter::WriteString(QStringView text) {
    if (text.isEmpty()) return Put("\"\"");
    if (quote_) out_ += '"';
    const bool converted =
        NeedsEscape(text) ? encoding_.AppendEncoded(out_, EscapeListText(text)) : encoding_.AppendEncoded(out_, text);
    if (!converted) {
        // The rest of the record still parses, and the reader sees what went wrong.
        if (quote_) out_.pop_back();
        return Put("\"&error;\"");
    }
    if (quote_) out_ += '"';
    return *this;
}

}  // namespace engine
