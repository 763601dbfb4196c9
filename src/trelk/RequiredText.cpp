#include "trelk/RequiredText.h"

#include <QList>

#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

namespace trelk {
namespace {

// Skips a character class from its "[" on; nested classes count. Returns the index past its "]", or none when it
// does not close or opens with a "]".
std::optional<std::size_t> SkipClass(const std::vector<char32_t>& p, std::size_t at) {
    int depth = 0;
    for (; at < p.size(); ++at) {
        if (p[at] == U'[') {
            ++depth;
            const std::size_t next = at + 1 < p.size() && p[at + 1] == U'^' ? at + 2 : at + 1;
            if (next < p.size() && p[next] == U']') return std::nullopt;
        } else if (p[at] == U']' && --depth == 0) {
            return at + 1;
        }
    }
    return std::nullopt;
}

// Skips a group from its "(" on. Returns the index past its ")", or none.
std::optional<std::size_t> SkipGroup(const std::vector<char32_t>& p, std::size_t at) {
    int depth = 0;
    while (at < p.size()) {
        if (p[at] == U'[') {
            const std::optional<std::size_t> past = SkipClass(p, at);
            if (!past) return std::nullopt;
            at = *past;
            continue;
        }
        if (p[at] == U'(') ++depth;
        if (p[at] == U')' && --depth == 0) return at + 1;
        ++at;
    }
    return std::nullopt;
}

}  // namespace

std::string RequiredText(const QString& pattern) {
    if (pattern.contains(u'|') || pattern.contains(u'\\') || pattern.contains(u"(?")) return {};
    const QList<uint> ucs4 = pattern.toUcs4();
    const std::vector<char32_t> p(ucs4.begin(), ucs4.end());
    std::u32string best;
    std::u32string run;
    const auto finish = [&] {
        if (run.size() > best.size()) best = run;
        run.clear();
    };
    for (std::size_t at = 0; at < p.size();) {
        const char32_t c = p[at];
        if (c == U'[' || c == U'(') {
            finish();
            const std::optional<std::size_t> past = c == U'[' ? SkipClass(p, at) : SkipGroup(p, at);
            if (!past) return {};
            at = *past;
            continue;
        }
        if (c == U'?' || c == U'*' || c == U'{') {
            // The atom before may be absent: when it was the run's last character, the run ends before it.
            if (!run.empty()) run.pop_back();
            finish();
            if (c == U'{') {
                while (at < p.size() && p[at] != U'}') ++at;
            }
            ++at;
            continue;
        }
        // After a `+` the character may repeat, so what follows need not stand next to it.
        if (c == U'+' || c == U'.' || c == U'^' || c == U'$' || c == U')' || c == U']' || c == U'}') {
            finish();
        } else {
            run.push_back(c);
        }
        ++at;
    }
    finish();
    return QString::fromUcs4(best.data(), std::ssize(best)).toStdString();
}

}  // namespace trelk
