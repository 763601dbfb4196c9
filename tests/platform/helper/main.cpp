// A child for the tests of child processes and consoles. It reads one command a line from its standard input and
// misbehaves on demand: it floods, splits its lines, stops reading, hangs and dies.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

namespace {

void Put(const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

void OnInterrupt(int) {
    const char text[] = "interrupted\n";
    [[maybe_unused]] const auto ignored = ::write(STDOUT_FILENO, text, sizeof text - 1);
}

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

void Flood(long lines, long length) {
    std::string line;
    for (long i = 0; i < lines; ++i) {
        line = std::to_string(i);
        line.resize(static_cast<std::size_t>(length), 'x');
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::size_t blank = line.find(' ');
        const std::string command = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        if (command == "echo") {
            Put(rest + "\n");
        } else if (command == "raw") {
            Put(FromHex(rest));
        } else if (command == "split") {
            // One line in three writes, each flushed on its own.
            for (const char* piece : {"sp", "li", "t\n"}) Put(piece);
        } else if (command == "flood") {
            const std::size_t space = rest.find(' ');
            Flood(std::stol(rest.substr(0, space)), std::stol(rest.substr(space + 1)));
        } else if (command == "long") {
            Put(std::string(std::stoul(rest), 'y') + "\n");
        } else if (command == "pwd") {
            char folder[4096];
            Put(std::string(::getcwd(folder, sizeof folder) ? folder : "?") + "\n");
        } else if (command == "args") {
            for (int i = 1; i < argc; ++i) Put(std::string("arg:") + argv[i] + "\n");
        } else if (command == "trap") {
            ::signal(SIGINT, OnInterrupt);
            Put("trapped\n");
        } else if (command == "count") {
            // Reads lines until "end", then tells how many came and the last one.
            long count = 0;
            std::string last;
            while (std::getline(std::cin, line) && line != "end") {
                ++count;
                last = line;
            }
            Put("count " + std::to_string(count) + " " + last + "\n");
        } else if (command == "hang") {
            // Reads no more input and writes nothing until it is killed.
            Put("hanging\n");
            for (;;) ::pause();
        } else if (command == "delay") {
            // "delay MS TEXT" answers late, as an engine busy with a long command does.
            const std::size_t space = rest.find(' ');
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stol(rest.substr(0, space))));
            Put(rest.substr(space + 1) + "\n");
        } else if (command == "E") {
            Put("E \n");  // as the engine answers a bare E
        } else if (command == "pid") {
            Put(std::to_string(::getpid()) + "\n");
        } else if (command == "exit") {
            // "exit CODE TEXT" leaves the text as a last line without its line feed.
            const std::size_t space = rest.find(' ');
            Put("bye\n" + (space == std::string::npos ? std::string() : rest.substr(space + 1)));
            return std::atoi(rest.c_str());
        }
    }
    return 0;
}
