#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class KwicBrowser;
}

namespace zenko {

class CCorpusHolder;
class CShellDlg2;
class CZenkoDoc;
class ReplyDispatcher;

// Save As in a corpus format: the engine writes the sentences of the worksheet's hits to the file, replacing it
// only once the whole file is written. The export's two replies reach the dispatcher, which shows a refusal. The
// positions follow the open and K lines through an ExportRun.
class EngineExport {
public:
    // The formats of the save dialog's filters 2 to 8, by filter number.
    static QString FormatName(int filter);

    EngineExport(CCorpusHolder& corpora, CShellDlg2& pane, ReplyDispatcher& dispatcher, engine::KwicBrowser& listener)
        : corpora_(corpora), pane_(pane), dispatcher_(dispatcher), listener_(listener) {}

    // Sends the open and K lines and gives the positions that are to follow them. Every item must belong to the
    // current corpus, and the path must be one that the engine encoding carries, or the user is told, nothing is
    // sent and nothing is given.
    std::optional<std::vector<std::int32_t>> Begin(const CZenkoDoc& document, const QString& path, int filter);

private:
    CCorpusHolder& corpora_;
    CShellDlg2& pane_;
    ReplyDispatcher& dispatcher_;
    engine::KwicBrowser& listener_;
};

}  // namespace zenko
