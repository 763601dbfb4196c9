#include "fuzz/EngineReplies.h"

#include <stdexcept>
#include <string>

namespace fuzz {
namespace {

constexpr std::string_view kReplyLetters = "yEnPIRNLCZTdf";

struct LastReply {
    char command;
    // The letters that the command's last reply may begin with. A blank stands for no reply at all, and a command
    // that may give none may also end with the E of an unfinished query that it refused.
    std::string_view letters;
};

// The commands whose answer ends in a known way. H and E lines, and the lines of an export, may belong to an earlier
// command, and D, W and K answer only once their last line has come.
constexpr LastReply kLastReplies[] = {
    {'O', "yn"}, {'u', "yn"},   {'v', "yn"},   {'Q', "RnE"}, {'S', "E"},   {'G', "E"},
    {'L', "E"},  {'F', "E"},    {'C', "Cn"},   {'Z', "Zn"},  {'f', "fn"},  {'g', "dn"},
    {'Y', "Tn"}, {'P', "PnE "}, {'I', "InE "}, {'M', "nE "}, {'J', "nE "},
};

[[noreturn]] void Fault(std::string_view line, const std::string& what) {
    throw std::logic_error("the reply to '" + std::string(line.substr(0, 80)) + "' " + what);
}

}  // namespace

void CheckReplies(std::string_view line, std::string_view replies, std::string_view password) {
    if (!replies.empty() && !replies.ends_with('\n')) Fault(line, "does not end its last line");
    if (!password.empty() && replies.find(password) != std::string_view::npos) Fault(line, "shows the password");
    char last = ' ';
    for (std::string_view rest = replies; !rest.empty();) {
        const std::string_view reply = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(reply.size() + 1);
        if (reply.size() < 2 || reply[1] != ' ' || kReplyLetters.find(reply[0]) == std::string_view::npos)
            Fault(line, "has a line that is no reply: '" + std::string(reply.substr(0, 80)) + "'");
        if ((reply[0] == 'y' || reply[0] == 'E') && reply.size() != 2)
            Fault(line, "has a " + std::string(1, reply[0]) + " line with a payload");
        last = reply[0];
    }
    if (line.empty()) return;
    for (const LastReply& expected : kLastReplies) {
        if (expected.command == line[0] && expected.letters.find(last) == std::string_view::npos)
            Fault(line, "ends with '" + std::string(1, last) + "', not one of '" + std::string(expected.letters) + "'");
    }
}

}  // namespace fuzz
