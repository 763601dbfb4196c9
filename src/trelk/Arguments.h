#pragma once

#include <cstdint>
#include <string>

#include "engine/text/StreamReader.h"
#include "trelk/Refusal.h"

namespace trelk {

// Reads a command's arguments. Every failure, a list-format one included, becomes a Refusal.
class Arguments {
public:
    Arguments(std::string_view text, const engine::Encoding& encoding) : reader_(text, encoding) {}

    void Open() {
        Guard([&] { reader_.ReadOpenParen(); });
    }
    void Close() {
        Guard([&] { reader_.ReadCloseParen(); });
    }
    bool AtClose() { return reader_.AtCloseParen(); }
    bool PeekIs(char c) { return reader_.PeekIs(c); }
    // A quoted string, as UTF-8.
    std::string String();
    QString Text();
    // An atom as it stands.
    std::string Atom();
    std::int64_t Number();
    // A byte position in a corpus's text; one that no text can hold is refused rather than wrapped into one.
    std::uint32_t Position();

    engine::StreamReader& Reader() { return reader_; }

private:
    template <class Read>
    void Guard(Read read) {
        try {
            read();
        } catch (const engine::ListFormatException& error) {
            throw Refusal("The command does not parse: " + error.Message().toStdString());
        }
    }

    engine::StreamReader reader_;
};

}  // namespace trelk
