#include "trelk/PendingExport.h"

#include <cctype>
#include <charconv>

#include "trelk/Arguments.h"
#include "trelk/OpenCorpora.h"
#include "trelk/Refusal.h"

namespace trelk {
namespace {

// A line that begins with a letter is a command, as the dispatch reads it: the E that closes the positions, or one
// that cuts them short. Any other line is one of the export's positions, sound or not, so that a faulty one is
// never run as a command.
bool IsCommandLine(const std::string& line) {
    return !line.empty() && std::isalpha(static_cast<unsigned char>(line[0]));
}

}  // namespace

void PendingExport::Begin(std::string_view arguments, const engine::Encoding& encoding, OpenCorpora& corpora) {
    waiting_ = true;
    refusal_.clear();
    export_.reset();
    try {
        Arguments args(arguments, encoding);
        OpenCorpus& corpus = *corpora.Named(args);
        const std::string path = args.String();
        const std::string format = args.Atom();
        const auto kind = ExportFormat::Named(format);
        if (!kind) throw Refusal("Unknown export format '" + format + "'");
        export_.emplace(corpus.Name(), path, *kind);
    } catch (const std::exception& error) {
        refusal_ = error.what();
    }
}

bool PendingExport::Take(const std::string& line, OpenCorpora& corpora, ReplyStream& out) {
    if (!IsCommandLine(line)) {
        std::uint32_t position = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), position);
        if (error != std::errc() || end != line.data() + line.size()) {
            if (refusal_.empty()) refusal_ = "The export position '" + line + "' is not a position";
        } else if (export_) {
            export_->Add(position);
        }
        return true;
    }
    waiting_ = false;
    if (line == "E" || line == "E ") {
        Finish(corpora, out);
        return true;
    }
    export_.reset();
    out.Refuse("The export ended before its E line, and nothing was written");
    return false;
}

void PendingExport::Finish(OpenCorpora& corpora, ReplyStream& out) {
    try {
        if (!refusal_.empty()) throw Refusal(refusal_);
        OpenCorpus& corpus = corpora.At(export_->Corpus());
        export_->Write(corpus.Data(), corpus.Charset());
        out.Line('y', "");
    } catch (const std::exception& error) {
        out.Refuse(error.what());
    }
    export_.reset();
}

}  // namespace trelk
