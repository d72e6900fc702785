// korvex.exe [drawing] [--script FILE]
//
// The stand-in host application. It opens the drawing if one is named, then runs commands
// from the script file, or from standard input when there is none, until QUIT, the end of
// the commands, or a failed command (exit status 1). Exit status 2: the command line or the
// script file cannot be used; 3: at exit the host's ownership account shows texts or
// summary-information objects that were not released as they must be.
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <vector>
#include "korvex/app/CommandLine.h"
#include "korvex/app/Console.h"
#include "korvex/app/Script.h"
#include "korvex/core/Documents.h"
#include "korvex/core/OwnershipAccount.h"

namespace {

struct Arguments {
    std::optional<std::wstring> drawing;
    std::optional<std::wstring> script;
    std::wstring error;
};

Arguments parseArguments(int argc, wchar_t** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::wstring argument = argv[i];
        if (argument == L"--script") {
            if (i + 1 >= argc || arguments.script) {
                arguments.error = L"--script needs one file name";
                return arguments;
            }
            arguments.script = argv[++i];
        } else if (argument.starts_with(L"--") || arguments.drawing) {
            arguments.error = L"unexpected argument \"" + argument + L"\"";
            return arguments;
        } else {
            arguments.drawing = argument;
        }
    }
    return arguments;
}

int run(int argc, wchar_t** argv) {
    korvex::app::Console console;
    const Arguments arguments = parseArguments(argc, argv);
    if (!arguments.error.empty()) {
        console.error(L"korvex: " + arguments.error + L"\nUsage: korvex [drawing] [--script FILE]");
        return 2;
    }
    korvex::app::CommandLine commands(console);
    if (arguments.drawing) {
        const korvex::Outcome opened = korvex::Documents::instance().open(*arguments.drawing);
        console.line(opened.ok ? opened.message : L"Error: " + opened.message);
        if (!opened) {
            return 1;
        }
    }
    int status = 0;
    if (arguments.script) {
        std::wstring error;
        const auto lines = korvex::app::readScript(*arguments.script, error);
        if (!lines) {
            console.error(L"korvex: cannot read the script \"" + *arguments.script + L"\": " + error + L".");
            return 2;
        }
        std::size_t next = 0;
        status = korvex::app::runCommands(commands, [&]() -> std::optional<std::wstring> {
            return next < lines->size() ? std::optional<std::wstring>((*lines)[next++]) : std::nullopt;
        });
    } else {
        status = korvex::app::runCommands(commands, [&] { return console.readLine(); });
    }
    korvex::Documents::instance().closeAll();
    const korvex::ownership::Report account = korvex::ownership::report();
    if (!account.clean()) {
        console.error(L"korvex: host objects were not released as they must be:\n" + account.describe());
        return status != 0 ? status : 3;
    }
    return status;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        korvex::app::Console().error(L"korvex: internal error: " + std::wstring(error.what(), error.what() + std::char_traits<char>::length(error.what())));
        return 2;
    }
}
