/*
 * Feeds standard input line by line to one session that replies on standard output, until Next
 * yields nothing.
 */
#include <unistd.h>

#include "trelk/LineReader.h"
#include "trelk/ReplyStream.h"
#include "trelk/Session.h"

int main() {
    trelk::ReplyStream out(STDOUT_FILENO);
    trelk::Session session(out);
    trelk::LineReader in(STDIN_FILENO, trelk::kLineLimit);
    while (auto line = in.Next()) {
        if (line->tooLong) {
            // An empty text has no first character, so a space stands in.
            session.RefuseLongLine(line->text.empty() ? ' ' : line->text[0]);
        } else {
            session.Handle(line->text);
        }
    }
}
