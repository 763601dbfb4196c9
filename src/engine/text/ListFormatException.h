#pragma once

#include <QString>

#include <cstdint>

namespace engine {

// A list-format text that cannot be read. The position is the offending byte's offset from the start of the input,
// or -1 when the input was already exhausted.
class ListFormatException {
public:
    ListFormatException(std::int32_t position, QString message) : position_(position), message_(std::move(message)) {}

    std::int32_t Position() const { return position_; }
    const QString& Message() const { return message_; }

private:
    std::int32_t position_;
    QString message_;
};

}  // namespace engine
