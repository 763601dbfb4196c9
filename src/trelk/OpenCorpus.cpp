#include "trelk/OpenCorpus.h"

#include <exception>
#include <utility>

#include "trelk/CorpusImage.h"

namespace trelk {

OpenCorpus::OpenCorpus(std::string name, store::Account account, store::Charset charset, engine::Encoding encoding)
    : name_(std::move(name)), account_(std::move(account)), charset_(charset), encoding_(std::move(encoding)) {}

void OpenCorpus::Reopen(store::Account account, store::Charset charset, engine::Encoding encoding) {
    if (!(account == account_)) {
        connection_.reset();
        compoundView_.reset();
        compounds_.reset();
        data_.reset();
    }
    account_ = std::move(account);
    charset_ = charset;
    encoding_ = std::move(encoding);
    records_.reset();
    current_ = false;
    if (compoundView_) compoundRecords_.emplace(encoding_);
}

void OpenCorpus::WithConnection(const std::function<void(store::Connection&)>& work) {
    for (int attempt = 0;; ++attempt) {
        try {
            if (!connection_) connection_ = std::make_unique<store::Connection>(account_, name_);
            work(*connection_);
            return;
        } catch (const store::ConnectionLost&) {
            connection_.reset();
            if (attempt > 0) throw;
        }
    }
}

void OpenCorpus::WithSnapshot(const std::function<void(store::Snapshot&)>& work) {
    WithConnection([&](store::Connection& connection) {
        store::Snapshot snapshot(connection);
        work(snapshot);
    });
}

const CorpusData& OpenCorpus::Data(bool compounds) {
    const bool compoundsRead = compounds_ && data_ && compoundsLoad_ == data_->Info().loadId;
    if (current_ && data_ && (!compounds || compoundsRead)) return *data_;
    WithSnapshot([&](store::Snapshot& snapshot) { imageWanted_ = BringUp(snapshot, compounds) || imageWanted_; });
    current_ = true;
    return *data_;
}

// Read from the database, the corpus is kept as an image once the command that needed it has been answered, and
// then read in place from there, as it was, so that this engine's pages are those that the others share. The copy
// read is dropped first, so that both are never held at once. Should the image be gone again, the next command
// reads the corpus once more. The command has been answered, so an image that cannot be made or mapped, even for
// want of memory, costs speed and no answer: the engine goes on with the corpus it holds, or reads it again.
void OpenCorpus::KeepImage() {
    if (!std::exchange(imageWanted_, false) || !data_) return;
    const CorpusImage::Key key = ImageKey();
    try {
        if (!CorpusImage::Write(*data_, key)) return;
    } catch (const std::exception&) {
        return;
    }
    compoundView_.reset();
    data_.reset();
    try {
        data_ = CorpusImage::Map(key);
    } catch (const std::exception&) {
        // Nothing is held, and the next command reads the corpus again.
    }
    if (!data_) current_ = false;
}

bool OpenCorpus::BringUp(store::Snapshot& snapshot, bool compounds) {
    bool read = false;
    if (data_ && data_->Info().loadId == snapshot.Info().loadId) {
        data_->Refresh(snapshot);
    } else {
        compoundView_.reset();
        data_.reset();
        data_ = CorpusImage::Map(CorpusImage::KeyOf(account_.server, name_, snapshot.Info().loadId));
        // An image that stores have outdated is read again rather than laid over: laying the stores over it would
        // copy what it holds into this engine's memory beside its mapped pages, and every engine after this one
        // would do the same, so the image is made anew for them. An engine that has the corpus already lays later
        // stores over it, as Refresh does.
        if (data_ && !Outdated(*data_, snapshot)) {
            data_->Refresh(snapshot);
        } else {
            data_.reset();
            data_ = std::make_unique<CorpusData>(snapshot);
            read = true;
        }
    }
    if (compounds && (!compounds_ || compoundsLoad_ != snapshot.Info().loadId)) {
        compounds_ = snapshot.Compounds();
        compoundsLoad_ = snapshot.Info().loadId;
    }
    return read;
}

bool OpenCorpus::Outdated(const CorpusData& data, store::Snapshot& snapshot) {
    return data.Info().revision != snapshot.Info().revision || data.Info().lexiconSize != snapshot.Info().lexiconSize;
}

CorpusImage::Key OpenCorpus::ImageKey() const {
    return CorpusImage::KeyOf(account_.server, name_, data_->Info().loadId);
}

const CorpusData& OpenCorpus::Read(char mode) {
    if (mode != 'c' || !data_ || !compounds_ || compoundsLoad_ != data_->Info().loadId) return *data_;
    const store::CorpusInfo& info = data_->Info();
    if (!compoundView_ || compoundView_->Data().Info().loadId != info.loadId ||
        compoundView_->Data().Info().revision != info.revision ||
        compoundView_->Data().Info().lexiconSize != info.lexiconSize) {
        compoundView_.reset();
        compoundView_ = std::make_unique<CompoundView>(*data_, *compounds_);
        compoundRecords_.emplace(encoding_);
    }
    return compoundView_->Data();
}

RecordWriter& OpenCorpus::Records(const CorpusData& data) {
    if (compoundView_ && &data == &compoundView_->Data()) return *compoundRecords_;
    return Records(data.Info().loadId);
}

RecordWriter& OpenCorpus::Records(std::uint64_t loadId) {
    if (!records_ || recordsLoad_ != loadId) {
        records_.emplace(encoding_);
        recordsLoad_ = loadId;
    }
    return *records_;
}

}  // namespace trelk
