#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace morvane {

// Tells the user how far a load has come. A terminal sees one line that keeps changing; a pipe, as the wizard's run
// window reads, gets plain lines: one per file and one per tenth of the text.
class Progress {
public:
    Progress(std::FILE* out, std::uint64_t totalBytes);

    void BeginFile(const std::string& name, std::size_t index, std::size_t count);
    void Advance(std::uint64_t bytes);
    // A plain line that stays, such as the last step's name, or a warning on the standard error.
    void Say(const std::string& text);
    void Warn(const std::string& text);

private:
    unsigned Percent() const;
    void Show();
    void Print(std::FILE* to, const std::string& text);

    std::FILE* out_;
    bool terminal_;
    std::uint64_t totalBytes_;
    std::uint64_t doneBytes_ = 0;
    unsigned shownPercent_ = 0;
    std::string file_;
    bool lineOpen_ = false;
};

}  // namespace morvane
