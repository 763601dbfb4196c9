/*
 * Converts between the engine's text form of a dependency tree and the pair of TreeHeader and
 * StructureModel. Both readers go the same way: the header, then the words in portions, then
 * Build, which cuts the word list into phrases and adds the arrows, and last a renumbering of the
 * model. A format error does not leave them as an exception; it comes back as a value, after the
 * model has been built from whatever words were collected. The writers emit one flat word list
 * without phrase limits, which Build finds again from the words' phrase numbers.
 */
#include "vetrix/tree/TreeText.h"

#include <map>

#include "engine/model/KwicPortion.h"
#include "engine/text/StreamReader.h"
#include "engine/text/StreamWriter.h"
#include "platform/Positions.h"

namespace vetrix {
namespace {

using engine::KwicProperty;

// Groups words into phrases at every change of their phrase number. With `ownNumbers` the heads are taken as they
// stand (a snapshot's); otherwise they are read through the record's own numbering.
void Build(const std::vector<KwicProperty>& words, bool ownNumbers, StructureModel& model) {
    std::vector<StructureModel::Phrase> phrases;
    std::vector<int> heads;
    std::map<int, int> boxOf;
    int previous = 0;
    // Each word is a copy, so the caller's list keeps its numbers. A 0 counts as 1: the numbers 0,
    // 1, 2 give two phrases.
    for (KwicProperty word : words) {
        if (word.Phrase() == 0) word.SetPhrase(1);
        // A record may carry any number, a negative one too; the first word always opens a phrase.
        if (phrases.empty() || word.Phrase() != previous) {
            previous = word.Phrase();
            phrases.emplace_back();
            // The first word speaks for its phrase: its head here and its relation below make the
            // arrow, and those of the later words are not looked at.
            heads.push_back(word.Head());
            // A number that comes back later keeps its first box. The numbers 3, 3, 5, 3 make
            // three boxes, with 3 mapped to box 1 and 5 to box 2, so a head of 3 points to box 1
            // and a head of 9 to none.
            boxOf.try_emplace(previous, platform::IntSize(phrases));
        }
        phrases.back().push_back(std::move(word));
    }
    int source = 0;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        ++source;
        // Taken before the move below, which may leave the phrase without words.
        const char label = phrases[i].front().Relation();
        model.AddPhrase(std::move(phrases[i]));
        int target = heads[i];
        if (!ownNumbers) {
            const auto box = boxOf.find(target);
            target = box == boxOf.end() ? 0 : box->second;
        }
        // An arrow may point forward to a box that a later round adds, so the target is not
        // compared with the phrases added so far.
        if (target > 0 && target != source) model.AddArrow({source, target, label});
    }
}

std::optional<engine::ListFormatException> ReadWords(engine::StreamReader& reader, int portions,
                                                     std::vector<KwicProperty>& words) {
    try {
        for (int i = 0; i < portions; ++i) {
            engine::KwicPortion portion;
            try {
                portion.Read(reader);
            } catch (...) {
                // The words read before the error are saved here, since the portion is gone once
                // the exception leaves this block.
                words.insert(words.end(), portion.Words().begin(), portion.Words().end());
                throw;
            }
            words.insert(words.end(), portion.Words().begin(), portion.Words().end());
        }
    } catch (const engine::ListFormatException& error) {
        return error;
    }
    return std::nullopt;
}

// Each field goes through a local and is stored only when it was read whole, so a failure leaves
// that field and the later ones as the caller passed them.
std::optional<engine::ListFormatException> ReadHeader(engine::StreamReader& reader, TreeHeader& header,
                                                      bool withRecord) {
    try {
        reader.ReadOpenParen();
        if (withRecord) {
            std::int32_t record = 0;
            if (reader.ReadNumber(record).Failed())
                throw engine::ListFormatException(reader.Position(), "Number expected.");
            header.record = record;
        }
        QString target;
        reader.ReadString(target);
        header.target = target;
        std::int32_t start = 0;
        if (reader.ReadNumber(start).Failed()) throw engine::ListFormatException(reader.Position(), "Number expected.");
        header.start = start;
    } catch (const engine::ListFormatException& error) {
        return error;
    }
    return std::nullopt;
}

}  // namespace

std::optional<engine::ListFormatException> TreeText::ReadRecord(std::string_view text, TreeHeader& header,
                                                                StructureModel& model) const {
    model.Clear();
    engine::StreamReader reader(text, encoding_);
    std::vector<KwicProperty> words;
    std::optional<engine::ListFormatException> error = ReadHeader(reader, header, true);
    if (!error) error = ReadWords(reader, 3, words);
    // Must come before the byte count and Build; otherwise boundary words would lengthen the
    // sentence and form boxes.
    std::erase_if(words, [](const KwicProperty& word) { return engine::IsSentenceBoundary(word); });
    std::int32_t bytes = 0;
    for (const KwicProperty& word : words) bytes += word.GetMorphByteLength(encoding_);
    // Lengths are counted in the text's own encoding: a start of 100 and words of 4, 2 and 6 bytes
    // give an end of 112.
    header.end = header.start + bytes;
    Build(words, false, model);
    // Needs the arrows that Build has added; before that, phrase 1 would pass for one without a
    // head.
    AddRootArrow(model);
    model.Renumber();
    return error;
}

std::optional<engine::ListFormatException> TreeText::ReadSnapshot(std::string_view text, TreeHeader& header,
                                                                  StructureModel& model) const {
    model.Clear();
    engine::StreamReader reader(text, encoding_);
    std::vector<KwicProperty> words;
    std::optional<engine::ListFormatException> error = ReadHeader(reader, header, true);
    if (!error) error = ReadWords(reader, 1, words);
    // No root arrow is added here, so a phrase saved without a head comes back without one.
    Build(words, true, model);
    model.Renumber();
    return error;
}

std::string TreeText::WriteTree(const TreeHeader& header, const StructureModel& model) const {
    std::string out;
    engine::StreamWriter writer(out, encoding_);
    writer.Put('(');
    writer.SetQuote(true);
    writer.WriteString(header.target);
    writer.Put(' ').PutNumber(header.start).Put(' ').PutNumber(header.end).Put(' ');
    WriteWords(writer, model);
    return out;
}

std::string TreeText::WriteSnapshot(const TreeHeader& header, const StructureModel& model) const {
    std::string out;
    engine::StreamWriter writer(out, encoding_);
    writer.Put('(').PutNumber(header.record).Put(' ');
    writer.SetQuote(true);
    writer.WriteString(header.target);
    writer.Put(' ').PutNumber(header.start).Put(' ');
    WriteWords(writer, model);
    return out;
}

void TreeText::WriteWords(engine::StreamWriter& writer, const StructureModel& model) const {
    writer.Put('(');
    for (const StructureModel::Phrase& phrase : model.Phrases()) {
        for (const KwicProperty& word : phrase) word.Write(writer).Put(' ');
    }
    // The first parenthesis closes the word list, the second the one that the caller put before
    // the target or record number.
    writer.Put("))");
}

// At most one arrow is added: if only phrases 1 and 3 of 4 have arrows, phrase 2 gets one and
// phrase 4 stays as it is.
void AddRootArrow(StructureModel& model) {
    for (int phrase = 1; phrase <= model.PhraseCount(); ++phrase) {
        if (!model.ArrowFrom(phrase)) {
            // Its words may store a label, which the arrow then shows, so that what is saved is what was seen.
            model.AddArrow({phrase, model.FinalPhrase(), model.Numbered(phrase).front().Relation()});
            return;
        }
    }
}

}  // namespace vetrix
