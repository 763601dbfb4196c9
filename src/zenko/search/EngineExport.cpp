/*
 * Checks that an export can go ahead, then sends the open and export commands as one request. The
 * corpus and format are checked first, then the path, then the corpus of every item, and a failed
 * check warns the user and returns before the dispatcher or the engine is involved. The positions
 * are only collected here and handed to the caller.
 */
#include "zenko/search/EngineExport.h"

#include "engine/link/Commands.h"
#include "engine/link/EngineEncoding.h"
#include "engine/link/EngineLink.h"
#include "engine/link/Request.h"
#include "kwicoption/AppSettings.h"
#include "platform/Positions.h"
#include "platform/ui/Prompt.h"
#include "zenko/conditions/CCorpusHolder.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/search/ReplyDispatcher.h"
#include "zenko/worksheet/CZenkoDoc.h"

namespace zenko {
namespace {

using platform::ui::Prompt;

// The order follows the filter numbers, and the names go to the engine as they are written here.
constexpr const char* kFormats[] = {"Plain", "ChaSen", "CaboCha", "XML", "WordSeg", "SDep", "SparseVector"};
constexpr int kFirstFilter = 2;

// The engine would receive substitution bytes for what the encoding lacks, and write another file.
bool Carries(const engine::Encoding& encoding, const QString& text) {
    return encoding.Decode(encoding.Encode(text)) == text;
}

}  // namespace

QString EngineExport::FormatName(int filter) {
    // Filter 5 gives index 3, "XML"; filter 9 gives 7, past the end, and so an empty name, which
    // Begin refuses.
    const int index = filter - kFirstFilter;
    return platform::HoldsIndex(kFormats, index) ? QString::fromLatin1(kFormats[index]) : QString();
}

std::optional<std::vector<std::int32_t>> EngineExport::Begin(const CZenkoDoc& document, const QString& path,
                                                             int filter) {
    const QString format = FormatName(filter);
    const engine::Corpus* corpus = corpora_.GetCurrentCorpus();
    if (!corpus || format.isEmpty()) {
        Prompt::Warning(QStringLiteral("Selection contains unmatched corpus.  Check current corpus setting."));
        return std::nullopt;
    }
    const engine::Encoding encoding = engine::EngineEncoding();
    if (!Carries(encoding, path)) {
        Prompt::Warning(QStringLiteral("The engine encoding %1 cannot carry the file name %2\nNothing was exported. "
                                       "Choose another name, or set Engine.Encode to UTF-8.")
                            .arg(QString::fromStdString(encoding.Name()), path));
        return std::nullopt;
    }
    // Starting from the current corpus makes the first item match it, and each later item is
    // compared with the one before. A worksheet without items passes and gives an empty list.
    QString name = corpus->corpusName;
    for (int row = 0; row < document.ItemCount(); ++row) {
        const QString target = document.GetItem(row)->GetTargetName();
        if (!name.isEmpty() && target != name) {
            Prompt::Warning(QStringLiteral("Cannot export multiple corpus data."));
            return std::nullopt;
        }
        name = target;
    }
    engine::Request request(encoding);
    engine::commands::Open(request, {corpus->corpusName, corpus->server, corpus->user, corpus->password});
    engine::commands::Export(request, name, path, format);
    std::vector<std::int32_t> positions;
    positions.reserve(platform::ToIndex(document.ItemCount()));
    for (int row = 0; row < document.ItemCount(); ++row) positions.push_back(document.GetItem(row)->position);
    // The open command and the export each answer one line.
    dispatcher_.Expect({reply::AnswerKind::Export, *corpus, encoding, 2});
    // The expected answer is registered before the send, because replies can arrive as soon as the
    // request is written. After a failed send none will come, so it is withdrawn.
    if (pane_.SendCommand(&listener_, request)) return positions;
    dispatcher_.Clear();
    return std::nullopt;
}

}  // namespace zenko
