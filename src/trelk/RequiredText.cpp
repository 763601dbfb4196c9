#include "trelk/RequiredText.h"

#include <QList>

#include <vector>

namespace trelk {
namespace {

// Skips a character class from its "[" on; nested classes count. Returns the index past its "]", or -1 when it
// does not close or opens with a "]".
qsizetype SkipClass(const std::vector<char32_t>& p, qsizetype at) {
    int depth = 0;
    for (; at < static_cast<qsizetype>(p.size()); ++at) {
        if (p[at] == U'[') {
            ++depth;
            const qsizetype next = at + 1 < static_cast<qsizetype>(p.size()) && p[at + 1] == U'^' ? at + 2 : at + 1;
            if (next < static_cast<qsizetype>(p.size()) && p[next] == U']') return -1;
        } else if (p[at] == U']' && --depth == 0) {
            return at + 1;
        }
    }
    return -1;
}

// Skips a group from its "(" on. Returns the index past its ")", or -1.
qsizetype SkipGroup(const std::vector<char32_t>& p, qsizetype at) {
    int depth = 0;
    while (at < static_cast<qsizetype>(p.size())) {
        if (p[at] == U'[') {
            at = SkipClass(p, at);
            if (at < 0) return -1;
            continue;
        }
        if (p[at] == U'(') ++depth;
        if (p[at] == U')' && --depth == 0) return at + 1;
        ++at;
    }
    return -1;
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
    for (qsizetype at = 0; at < static_cast<qsizetype>(p.size());) {
        const char32_t c = p[at];
        if (c == U'[' || c == U'(') {
            finish();
            at = c == U'[' ? SkipClass(p, at) : SkipGroup(p, at);
            if (at < 0) return {};
            continue;
        }
        if (c == U'?' || c == U'*' || c == U'{') {
            // The atom before may be absent: when it was the run's last character, the run ends before it.
            if (!run.empty()) run.pop_back();
            finish();
            if (c == U'{') {
                while (at < static_cast<qsizetype>(p.size()) && p[at] != U'}') ++at;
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
    return QString::fromUcs4(best.data(), static_cast<qsizetype>(best.size())).toStdString();
}

}  // namespace trelk
