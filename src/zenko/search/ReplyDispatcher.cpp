/*
 * Turns the engine's raw lines into typed events for the main thread. Parse reads each line by the
 * answer at the front of the queue, whose encoding and corpus names it needs, and removes that
 * answer when its end comes. ParseLine picks the reader by the line's letter and leaves records to
 * AddItem; both work on the queue's front answer, so they rely on the lock that Parse holds. The
 * same lock covers the generation, which ties a batch to the queue it was parsed from.
 */
#include "zenko/search/ReplyDispatcher.h"

#include "engine/link/Replies.h"
#include "engine/text/ListFormatException.h"
#include "engine/text/StreamReader.h"

namespace zenko {

void ReplyDispatcher::Expect(Answer answer) {
    const std::lock_guard lock(mutex_);
    answers_.push_back(std::move(answer));
}

void ReplyDispatcher::Clear() {
    const std::lock_guard lock(mutex_);
    answers_.clear();
    // Raised under the lock that empties the queue, so that no batch can pair the old answers with
    // the new number.
    ++generation_;
}

std::uint64_t ReplyDispatcher::Generation() const {
    const std::lock_guard lock(mutex_);
    return generation_;
}

bool ReplyDispatcher::Waiting() const {
    const std::lock_guard lock(mutex_);
    return !answers_.empty();
}

// The engine's line goes in last, so that a "%1" inside it is not taken for a place to fill.
QString SyntaxErrorText(const QString& message, char letter, int position, const QString& line) {
    return QStringLiteral("構文エラー: %1\nコマンド: %2, 位置: %3\n\n%4")
        .arg(message, QChar::fromLatin1(letter))
        .arg(position)
        .arg(line);
}

ReplyBatch ReplyDispatcher::Parse(std::span<const std::string_view> lines, std::uint64_t* generation) {
    ReplyBatch batch;
    const std::lock_guard lock(mutex_);
    if (generation) *generation = generation_;
    for (const std::string_view line : lines) {
        if (answers_.empty()) break;
        Answer& answer = answers_.front();
        const char letter = engine::replies::Letter(line);
        // Where the answer was announced without a count, "n" still gives its box through
        // ParseLine but ends nothing.
        const bool counted = answer.replies > 0 && (letter == 'y' || letter == 'n');
        if (counted) ParseLine(line, answer, batch);
        if (counted && letter == 'n') answer.refused = true;
        // With replies at 3 and the lines y, n, y, the third brings the count to 0, and the End
        // says accepted = false.
        if (letter == 'E' || (counted && --answer.replies == 0)) {
            // Copied out before pop_front destroys the answer. Asking for empty() after the pop is
            // what makes `last` true for the final one.
            const reply::AnswerKind kind = answer.kind;
            const bool refused = answer.refused;
            const std::uint64_t ticket = answer.ticket;
            answers_.pop_front();
            batch.emplace_back(reply::End{kind, answers_.empty(), !refused, ticket});
            continue;
        }
        if (!counted) ParseLine(line, answer, batch);
    }
    return batch;
}

void ReplyDispatcher::AddItem(std::string_view line, Answer& answer, ReplyBatch& batch) {
    auto item = std::make_unique<engine::KwicItem>();
    engine::StreamReader reader(engine::replies::Payload(line), answer.encoding);
    try {
        item->Read(reader);
    } catch (const engine::ListFormatException& error) {
        // The box does not replace the record: it is still added below, with what Read had set by
        // then.
        batch.emplace_back(
            reply::Message{SyntaxErrorText(error.Message(), 'R', error.Position(), answer.encoding.Decode(line))});
    }
    // A positive number in bib is an id in the name table that earlier J lines filled. Without an
    // entry the number stays.
    bool isNumber = false;
    const int id = item->bib.toInt(&isNumber);
    if (isNumber && id > 0) {
        if (const QString* name = answer.corpus.FindName(id)) item->bib = *name;
    }
    // Only the last event is looked at, which keeps the order: R R P R becomes Items with two
    // records, CorpusSize, Items with one.
    if (batch.empty() || !std::holds_alternative<reply::Items>(batch.back())) batch.emplace_back(reply::Items{});
    auto& items = std::get<reply::Items>(batch.back());
    items.lastRecordNumber = item->recordNumber;
    items.items.push_back(std::move(item));
}

void ReplyDispatcher::ParseLine(std::string_view line, Answer& answer, ReplyBatch& batch) {
    namespace replies = engine::replies;
    const char letter = replies::Letter(line);
    if (letter == 0) return;
    if (letter == 'R') {
        AddItem(line, answer, batch);
        return;
    }
    const std::string_view payload = replies::Payload(line);
    const engine::Encoding& encoding = answer.encoding;
    try {
        switch (letter) {
            case 'P': {
                const auto size = replies::ReadCorpusSize(payload, encoding);
                batch.emplace_back(reply::CorpusSize{size.words, size.distinct});
                break;
            }
            case 'N': {
                const auto count = replies::ReadHitCount(payload, encoding);
                batch.emplace_back(reply::HitCount{count.records, count.hits});
                break;
            }
            case 'J': {
                engine::StreamReader reader(payload, encoding);
                // Gives no event: the name goes into the answer's own corpus, where AddItem finds
                // it for later records.
                answer.corpus.ReadNameEntry(reader);
                break;
            }
            case 'T': batch.emplace_back(reply::WordStructure{std::string(line)}); break;
            case 'I': batch.emplace_back(reply::Info{replies::ReadInformation(payload, encoding)}); break;
            case 'C': batch.emplace_back(reply::Context{replies::ReadContext(payload, encoding)}); break;
            case 'L': {
                auto row = replies::ReadWordCount(payload, encoding);
                batch.emplace_back(reply::WordCountRow{std::move(row.values), row.count});
                break;
            }
            case 'n':
                batch.emplace_back(
                    reply::Message{QStringLiteral("コマンド実行エラー：\n\n  %1").arg(encoding.Decode(line))});
                break;
            default: break;  // "y", and lines whose readers come with later work
        }
    } catch (const engine::ListFormatException& error) {
        // An information line that does not parse is dropped without a box. After any other the
        // box is added, and parsing goes on with the next line.
        if (letter != 'I') {
            batch.emplace_back(
                reply::Message{SyntaxErrorText(error.Message(), letter, error.Position(), encoding.Decode(line))});
        }
    }
}

}  // namespace zenko
