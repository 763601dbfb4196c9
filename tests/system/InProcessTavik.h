#pragma once

#include <QString>

#include <memory>

namespace zenko {
class CChildFrame;
class CZenkoApp;
}  // namespace zenko

namespace system_test {

// Starts Tavik in this process on the definition, with the engine encoding given, into `app`; its first worksheet.
zenko::CChildFrame* StartTavik(std::unique_ptr<zenko::CZenkoApp>& app, const QString& definition, const char* encoding);

// A string search in a fresh list, typed and sent with Enter; false when no answer ends in time.
bool StringSearch(zenko::CChildFrame* child, const QString& text);

}  // namespace system_test
