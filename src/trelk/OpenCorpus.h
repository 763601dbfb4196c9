#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "store/Connection.h"
#include "store/Snapshot.h"
#include "trelk/CompoundView.h"
#include "trelk/CorpusData.h"
#include "trelk/CorpusImage.h"
#include "trelk/RecordWriter.h"

namespace trelk {

// A corpus as the latest O of its name opened it: the account, the encoding, one connection and, once a command
// has needed all of it, the corpus in memory.
class OpenCorpus {
public:
    OpenCorpus(std::string name, store::Account account, store::Charset charset, engine::Encoding encoding);

    const std::string& Name() const { return name_; }
    store::Charset Charset() const { return charset_; }
    const engine::Encoding& Encoding() const { return encoding_; }
    // Takes the account and encoding of a new O; the corpus in memory stays when the account is the same.
    void Reopen(store::Account account, store::Charset charset, engine::Encoding encoding);

    // Runs `work` on a connection to the corpus's database, which is made again once when the server has gone.
    void WithConnection(const std::function<void(store::Connection&)>& work);
    // The same within a snapshot.
    void WithSnapshot(const std::function<void(store::Snapshot&)>& work);

    // The whole corpus, read when first needed, from its image when there is one for its load (else from the
    // database, and then kept as an image), and then brought up to date, once after each O and after this engine's
    // own stores, with what was stored since. Between those it asks the database nothing, so that a run
    // of commands after one O costs no round trip each. With `compounds`, the compound lexicon is read in the same
    // snapshot, so that Read('c') matches it.
    const CorpusData& Data(bool compounds = false);
    // This engine has stored into the corpus: the next Data() reads what changed.
    void Stored() { current_ = false; }
    // Writes the image of a corpus that was read from the database, once its command has been answered.
    void KeepImage();
    // The corpus as Data() last gave it, in mode 'w' as it is, in mode 'c' with its compounds as single words.
    const CorpusData& Read(char mode);
    // The writer of records in this corpus's encoding, valid for the load that Data() or a snapshot last showed.
    RecordWriter& Records(std::uint64_t loadId);
    // The writer for records of words read from `data`, one of the readings above.
    RecordWriter& Records(const CorpusData& data);

private:
    // Brings the corpus up to the snapshot; true when it was read whole from the database.
    bool BringUp(store::Snapshot& snapshot, bool compounds);
    // Whether stores made since the image was written, or words added, leave it behind the snapshot.
    static bool Outdated(const CorpusData& data, store::Snapshot& snapshot);
    CorpusImage::Key ImageKey() const;

    std::string name_;
    store::Account account_;
    store::Charset charset_;
    engine::Encoding encoding_;
    std::unique_ptr<store::Connection> connection_;
    std::unique_ptr<CorpusData> data_;
    // Whether data_ holds all that was stored before the last O and by this engine since.
    bool current_ = false;
    // Whether data_ was read from the database, and is to be kept as an image.
    bool imageWanted_ = false;
    std::optional<RecordWriter> records_;
    std::uint64_t recordsLoad_ = 0;
    // The compound lexicon of the load it was read in, and the reading made from it with its own writer, since
    // its compounds' ids change whenever it is made again.
    std::optional<std::vector<store::Compound>> compounds_;
    std::uint64_t compoundsLoad_ = 0;
    std::unique_ptr<CompoundView> compoundView_;
    std::optional<RecordWriter> compoundRecords_;
};

}  // namespace trelk
