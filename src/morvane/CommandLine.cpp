/*
 * Turns the command line into Settings with CLI11, or into an exit code. The arguments are copied,
 * the password is wiped from argv, and the parse then works on the copy. CLI11 itself checks the
 * required switches and those that exclude or need each other; that a file or a folder is given is
 * checked by hand after the parse.
 */
#include "morvane/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstring>
#include <vector>

namespace morvane {
namespace {

// The password, whether it follows its switch or is joined to it as `-pSECRET` or `--password=SECRET`.
void WipePassword(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        char* const argument = argv[i];
        if (std::strcmp(argument, "-p") == 0 || std::strcmp(argument, "--password") == 0) {
            if (i + 1 < argc) std::memset(argv[i + 1], 0, std::strlen(argv[i + 1]));
            // Steps over the value, so that a password which itself reads `-p` is not taken for
            // the switch.
            ++i;
        } else if (std::strncmp(argument, "-p", 2) == 0 && argument[2] != '-') {
            std::memset(argument + 2, 0, std::strlen(argument + 2));
        } else if (std::strncmp(argument, "--password=", 11) == 0) {
            // `--password=` is 11 characters long; the switch stays readable and only what follows
            // it is zeroed.
            std::memset(argument + 11, 0, std::strlen(argument + 11));
        }
    }
}

// Lets a switch take an enum by name in either case: `--spacing japanese` gives
// store::Spacing::Japanese.
template <class Enum>
CLI::Transformer Names(const std::map<std::string, Enum>& names) {
    return CLI::Transformer(names, CLI::ignore_case);
}

}  // namespace

std::variant<Settings, int> ParseCommandLine(int argc, char** argv) {
    // Must come before WipePassword: these strings own their text and keep the password that is
    // zeroed in argv.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    WipePassword(argc, argv);
    // CLI11 takes the arguments of a vector from its back, so the first must stand last.
    std::reverse(arguments.begin(), arguments.end());

    Settings settings;
    std::filesystem::path file, folder, temporary;
    CLI::App app("Loads a parser's output into a corpus database.", "Morvane");
    // Takes the place of CLI11's own `-h,--help`, since `-h` names the host below.
    app.set_help_flag("--help", "Shows this help and exits");
    const auto fileOption = app.add_option("-c,--corpus", file, "A file of the parser's output")->type_name("FILE");
    const auto folderOption =
        app.add_option("-f,--folder", folder, "A folder: every file beneath it that is not hidden")
            ->type_name("FOLDER");
    fileOption->excludes(folderOption);
    app.add_option("--corpusformat", settings.corpusFormat, "English, CaboCha, ChaSen, MeCab, KNP or JUMAN")
        ->required()
        ->transform(Names(CorpusFormatNames()));
    app.add_option("--spacing", settings.spacing, "Japanese, or English for a blank between words")
        ->required()
        ->transform(Names(std::map<std::string, store::Spacing>{{"English", store::Spacing::English},
                                                                {"Japanese", store::Spacing::Japanese}}));
    const auto lexiconFormat =
        app.add_option("--lexiconformat", settings.lexiconFormat, "English, CaboCha, ChaSen or Comp")
            ->transform(Names(LexiconFormatNames()));
    const auto lexicon = app.add_option("-l,--lexicon", settings.lexicon, "A lexicon file")->type_name("FILE");
    // Needed both ways, so the two come together or not at all; the converter looks only at the
    // format before it opens the lexicon.
    lexiconFormat->needs(lexicon);
    lexicon->needs(lexiconFormat);
    app.add_flag("--force", settings.force, "Replaces the corpus of that name");
    app.add_option("-t,--temp", temporary, "A folder for temporary files, which this converter does not need")
        ->type_name("FOLDER");
    app.add_option("-h,--host", settings.account.server, "The database server")->required();
    app.add_option("-u,--user", settings.account.user, "The database user")->required();
    app.add_option("-p,--password", settings.account.password, "The user's password")->required();
    app.add_option("-d,--database", settings.database, "The corpus's name, which is its database's")->required();
    try {
        app.parse(arguments);
        // Thrown inside the try, so that it is reported and turned into an exit code like CLI11's
        // own errors.
        if (fileOption->count() + folderOption->count() == 0) throw CLI::RequiredError("-c or -f");
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    settings.sourceIsFolder = folderOption->count() > 0;
    settings.source = settings.sourceIsFolder ? folder : file;
    return settings;
}

}  // namespace morvane
