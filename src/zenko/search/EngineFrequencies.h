#pragma once

#include <condition_variable>
#include <mutex>

#include "engine/link/KwicBrowser.h"
#include "engine/text/Encoding.h"
#include "zenko/collocation/FrequencySource.h"

namespace zenko {

class CShellDlg2;

// The association scores' frequencies from a worksheet window's engine. While it asks, it is the console's
// listener: it writes the open command, the corpus size request and every "Z" query at once, and takes the answers
// in order as they come, so that no answer waits for a timer. Waiting ends when all are in, on a refusal, or when
// no answer has come for five seconds; lines after that are dropped. The caller sets its own listener back.
class EngineFrequencies : public FrequencySource, public engine::KwicBrowser {
public:
    static constexpr int kTimeoutMs = 5000;

    explicit EngineFrequencies(CShellDlg2& pane);

    Answer Ask(const engine::Corpus& corpus, const std::vector<Query>& queries,
               const std::function<void(int done)>& answered) override;

    void OnReceiveLines(std::span<const std::string_view> lines) override;

private:
    CShellDlg2& pane_;
    engine::Encoding encoding_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    Answer answer_;
    std::size_t expected_ = 0;
    bool listening_ = false;
    bool refused_ = false;
};

}  // namespace zenko
