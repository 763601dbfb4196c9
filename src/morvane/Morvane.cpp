/*
 * Runs one load from the command line to the exit code: 0 with the counts printed, 1 with a
 * message on the standard error, or the code that the switch parser gave instead of settings.
 */
#include "morvane/Morvane.h"

#include <cstdio>

#include "morvane/CommandLine.h"
#include "morvane/Converter.h"
#include "morvane/ParseError.h"
#include "store/Error.h"

namespace morvane {

int Main(int argc, char** argv) {
    std::variant<Settings, int> parsed = ParseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    const Settings& settings = std::get<Settings>(parsed);
    try {
        const LoadCounts counts = Converter(settings, stdout).Run();
        std::printf("%zu files, %u sentences, %u words\n", counts.files, counts.sentences, counts.words);
        return 0;
    } catch (const ParseError& error) {
        // This handler must stay before the one for std::exception, from which ParseError derives
        // and which would add the program's name.
        std::fprintf(stderr, "%s\n", error.what());
    } catch (const store::Error& error) {
        std::fprintf(stderr, "Morvane: %s: %s\n", settings.account.server.c_str(), error.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Morvane: %s\n", error.what());
    }
    return 1;
}

}  // namespace morvane
