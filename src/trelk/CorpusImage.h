#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "trelk/CorpusData.h"

namespace trelk {

// What an engine builds from a corpus, kept in a file under the user's cache folder and mapped by every engine
// that opens the corpus, so that a new engine answers at once and all of them share its pages. It is a cache: the
// database stays the only copy. An image holds the corpus at one revision of one load; what was stored since is
// read from the database and laid over it (CorpusData::Refresh). A damaged image, one of another format, and one
// of another corpus, server or load are not read, and are replaced when the corpus is next read from the database.
//
// Checking an image costs one checksum over it, summed on a few threads: about one count over the corpus's word
// ids. Whatever its bytes, an image that passes the check was written whole by Write(). Write() also leaves a
// seal beside the image that names the file, down to its change time: while the seal names the file that an
// engine maps, nothing has written to the file since its checksums were summed, and they need not be read again.
class CorpusImage {
public:
    struct Key {
        std::string server;    // the server as the account names it, and for "localhost" the socket too
        std::string database;  // the corpus's name
        std::uint64_t loadId = 0;
    };
    // The key of the corpus `database` on `server`, as an account names it, in the load `loadId`.
    static Key KeyOf(const std::string& server, const std::string& database, std::uint64_t loadId);
    // The file of the corpus's image: one for each server and database, whatever the load, so that a new load's
    // image replaces the old one.
    static std::filesystem::path PathOf(const Key& key);

    // Writes the image of `data`, with the indexes that first queries need, in a new file that replaces the old
    // one only once it is complete and on disk. False, leaving the old one, when it cannot.
    static bool Write(const CorpusData& data, const Key& key);
    // The corpus as its image holds it, read in place; nothing when there is no image for the key, or it fails the
    // check.
    static std::unique_ptr<CorpusData> Map(const Key& key);

private:
    struct Contents;
    static Contents Gather(const CorpusData& data, const Key& key);
    static std::unique_ptr<CorpusData> Read(std::shared_ptr<const MappedFile> file, const Contents& contents,
                                            const store::CorpusInfo& info, std::uint32_t sourceEnd);
};

}  // namespace trelk
