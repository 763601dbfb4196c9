#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "engine/model/KwicItem.h"

namespace zenko {

// The items as clipboard text: each record followed by a line feed. The records are written in the engine
// encoding, so that the text holds only what the engine can read back.
QString ItemsToClipboardText(const std::vector<const engine::KwicItem*>& items);

// Reads clipboard text line by line, each line whole, up to the first empty line: each record that parses goes to
// `add`. A record that does not parse shows the syntax-error box and ends the paste.
void ReadClipboardItems(const QString& text, const std::function<void(std::unique_ptr<engine::KwicItem>)>& add);

}  // namespace zenko
