#include "zenko/worksheet/KwicClipboardText.h"

#include "engine/link/EngineEncoding.h"
#include "zenko/worksheet/RecordSyntaxError.h"

namespace zenko {

QString ItemsToClipboardText(const std::vector<const engine::KwicItem*>& items) {
    const engine::Encoding encoding = engine::EngineEncoding();
    std::string bytes;
    engine::StreamWriter writer(bytes, encoding);
    for (const engine::KwicItem* item : items) {
        item->Write(writer);
        bytes += '\n';
    }
    return encoding.Decode(bytes);
}

void ReadClipboardItems(const QString& text, const std::function<void(std::unique_ptr<engine::KwicItem>)>& add) {
    const engine::Encoding encoding = engine::EngineEncoding();
    const std::string bytes = encoding.Encode(text);
    std::string_view rest(bytes);
    for (int ordinal = 1; !rest.empty(); ++ordinal) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) return;
        auto item = std::make_unique<engine::KwicItem>();
        engine::StreamReader reader(line, encoding);
        try {
            item->Read(reader);
        } catch (const engine::ListFormatException& error) {
            ConfirmSyntaxError(error, ordinal);
            return;
        }
        add(std::move(item));
    }
}

}  // namespace zenko
