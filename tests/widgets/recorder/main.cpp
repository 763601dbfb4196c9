// A stand-in for an outside program that the tests start: it writes its arguments to the file that RECORDER_FILE
// names, each ended by a zero byte, and its working folder to that name with ".folder" added; it prints a line to its
// standard output, and exits with RECORDER_EXIT (0 by default). With RECORDER_WAIT set it then waits until its input
// ends.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (const char* path = std::getenv("RECORDER_FILE")) {
        std::ofstream file(path, std::ios::binary);
        for (int i = 1; i < argc; ++i) file << argv[i] << '\0';
        std::ofstream(std::string(path) + ".folder", std::ios::binary) << std::filesystem::current_path().string();
    }
    std::cout << "recorded " << argc - 1 << " arguments" << std::endl;
    if (std::getenv("RECORDER_WAIT")) {
        std::string line;
        while (std::getline(std::cin, line)) {
        }
    }
    const char* code = std::getenv("RECORDER_EXIT");
    return code ? std::atoi(code) : 0;
}
