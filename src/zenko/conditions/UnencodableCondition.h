#pragma once

#include <QString>

#include <stdexcept>

namespace engine {
class Encoding;
}

namespace zenko {

// A condition holds characters that the engine encoding cannot carry. The engine would receive substitution bytes
// and search for other characters, so the pages refuse to write such a query; the message tells the user why.
class UnencodableCondition : public std::runtime_error {
public:
    explicit UnencodableCondition(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    // Throws when the encoding lacks a character of the text.
    static void Check(const engine::Encoding& encoding, const QString& text);

    const QString& Message() const { return message_; }

private:
    QString message_;
};

}  // namespace zenko
