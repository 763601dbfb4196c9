#include "trelk/OpenCorpus.h"

namespace trelk {

OpenCorpus::OpenCorpus(std::string name, store::Account account, store::Charset charset, engine::Encoding encoding)
    : name_(std::move(name)), account_(std::move(account)), charset_(charset), encoding_(std::move(encoding)) {}

void OpenCorpus::Reopen(store::Account account, store::Charset charset, engine::Encoding encoding) {
    if (!(account == account_)) {
        connection_.reset();
        data_.reset();
    }
    account_ = std::move(account);
    charset_ = charset;
    encoding_ = std::move(encoding);
    records_.reset();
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

const CorpusData& OpenCorpus::Data() {
    WithSnapshot([&](store::Snapshot& snapshot) {
        if (data_ && data_->Info().loadId == snapshot.Info().loadId) {
            data_->Refresh(snapshot);
        } else {
            data_.reset();
            data_ = std::make_unique<CorpusData>(snapshot);
        }
    });
    return *data_;
}

RecordWriter& OpenCorpus::Records(std::uint64_t loadId) {
    if (!records_ || recordsLoad_ != loadId) {
        records_.emplace(encoding_);
        recordsLoad_ = loadId;
    }
    return *records_;
}

}  // namespace trelk
