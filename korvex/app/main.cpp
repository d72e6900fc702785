// korvex.exe [drawing] [--script FILE | --command LINE] [--settings-root KEY]
//
// The stand-in host application. At start it loads the application module vorlik.dll from
// its own folder and opens the drawing if one is named (with --script, a drawing that cannot
// be opened ends the run with exit status 1). With --script it runs the commands of
// the file until QUIT, the end of the file, or a failed command (exit status 1), its main
// window hidden, the script's lines answering the prompts of module commands; without, it
// shows its main window, where the user types commands and answers until QUIT or the window
// is closed; --command runs LINE there first, as if the user had typed it as
// the window opened (so DWGPROPS greets the user with its dialog). Results and errors go to the window's history and to
// standard output. --settings-root keeps the remembered dialog settings under KEY of HKEY_CURRENT_USER instead of the
// host's own key, so that a test run or a second installation keeps its own. Exit status 2: the command line (the
// settings root too) or the script file cannot be used, or the main window cannot be made; 3: at exit the host's
// ownership account shows texts or summary-information objects that were not released as they must be.
#include <windows.h>
#include <commctrl.h>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <vector>
#include "framework/WinApp.h"
#include "host/KxUiDialogData.h"
#include "korvex/app/CommandLine.h"
#include "korvex/app/Console.h"
#include "korvex/app/HostCommands.h"
#include "korvex/app/LibrarySearch.h"
#include "korvex/app/MainWindow.h"
#include "korvex/app/ModuleHost.h"
#include "korvex/app/Script.h"
#include "korvex/app/ScriptDialogs.h"
#include "korvex/app/SettingsRoot.h"
#include "korvex/core/Documents.h"
#include "korvex/core/OwnershipAccount.h"

namespace {

// The module the host loads at start, from its own folder.
constexpr wchar_t kStartupModule[] = L"vorlik.dll";

struct Arguments {
    std::optional<std::wstring> drawing;
    std::optional<std::wstring> script;
    std::optional<std::wstring> settingsRoot;
    std::optional<std::wstring> command;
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
        } else if (argument == L"--command") {
            if (i + 1 >= argc || arguments.command) {
                arguments.error = L"--command needs one command line";
                return arguments;
            }
            arguments.command = argv[++i];
        } else if (argument == L"--settings-root") {
            if (i + 1 >= argc || arguments.settingsRoot) {
                arguments.error = L"--settings-root needs one registry key";
                return arguments;
            }
            const std::wstring key = argv[++i];
            const std::wstring problem = korvex::app::settingsRootProblem(key);
            if (!problem.empty()) {
                arguments.error = L"the settings root \"" + key + L"\" cannot be used: " + problem;
                return arguments;
            }
            arguments.settingsRoot = key;
        } else if (argument.starts_with(L"--") || arguments.drawing) {
            arguments.error = L"unexpected argument \"" + argument + L"\"";
            return arguments;
        } else {
            arguments.drawing = argument;
        }
    }
    if (arguments.script && arguments.command) {
        arguments.error = L"--command is for the main window; a script holds its own commands";
    }
    return arguments;
}

std::wstring applicationFolder() {
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

void report(korvex::app::Console& console, const korvex::Outcome& outcome) {
    console.line(outcome.ok ? outcome.message : L"Error: " + outcome.message);
}

// Runs the session: the script's commands, or the main window's until it closes.
int runSession(const Arguments& arguments, korvex::app::Console& console, korvex::app::CommandLine& commands,
               korvex::app::MainWindow& window, CWinApp& application) {
    if (arguments.drawing) {
        // A script cannot go on without its drawing; a person sees the error in the history and
        // can open another.
        const korvex::Outcome opened = korvex::Documents::instance().open(*arguments.drawing);
        report(console, opened);
        if (!opened && arguments.script) {
            return 1;
        }
        window.refreshTitle();
    }
    if (!arguments.script) {
        commands.answerFrom({[&window](const std::wstring& prompt) { return window.readLine(prompt); }, L"Cancelled."});
        window.ShowWindow(SW_SHOWNORMAL);
        window.UpdateWindow();
        ::SetFocus(window.commandLine());
        if (arguments.command) {
            window.runSoon(*arguments.command);
        }
        return application.Run();
    }
    std::wstring error;
    auto lines = korvex::app::readScript(*arguments.script, error);
    if (!lines) {
        console.error(L"korvex: cannot read the script \"" + *arguments.script + L"\": " + error + L".");
        return 2;
    }
    korvex::app::ScriptLines script(std::move(*lines));
    commands.answerFrom({[&script](const std::wstring&) { return script.next(); },
                         L"Error: The script has no more lines to answer the prompt."});
    korvex::app::ScriptDialogs dialogs(script, console);
    const int status = korvex::app::runCommands(commands, console, script, [&] { return dialogs.takeFailure(); });
    commands.answerFrom({});
    window.refreshTitle();
    return status;
}

int run(int argc, wchar_t** argv) {
    korvex::app::Console console;
    if (!korvex::app::restrictLibrarySearch()) {
        console.error(L"korvex: the search for libraries cannot be kept to safe folders.");
        return 2;
    }
    const Arguments arguments = parseArguments(argc, argv);
    if (!arguments.error.empty()) {
        console.error(L"korvex: " + arguments.error +
                      L"\nUsage: korvex [drawing] [--script FILE | --command LINE] [--settings-root KEY]");
        return 2;
    }
    // Before any module is loaded: a module's dialogs may read their settings at once.
    if (arguments.settingsRoot) {
        kxuiSetDialogDataRoot(arguments.settingsRoot->c_str());
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    CWinApp application(L"Korvex");
    korvex::app::CommandLine commands(console);
    korvex::app::ModuleHost modules;
    korvex::app::addModuleCommands(commands, modules);
    korvex::app::addDrawingCommands(commands);
    korvex::app::addTestCommands(commands);
    korvex::app::MainWindow window(
        [&](const std::wstring& line) { return commands.execute(line) != korvex::app::CommandResult::quit; });
    if (!window.Create()) {
        console.error(L"korvex: the main window cannot be made.");
        return 2;
    }
    application.m_pMainWnd = &window;
    console.copyTo([&window](const std::wstring& text) { window.appendHistory(text); });

    report(console, modules.load(applicationFolder() + kStartupModule));
    const int status = runSession(arguments, console, commands, window, application);

    modules.unloadAll();
    console.copyTo(nullptr);
    application.m_pMainWnd = nullptr;
    window.DestroyWindow();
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
        korvex::app::Console().error(
            L"korvex: internal error: " +
            std::wstring(error.what(), error.what() + std::char_traits<char>::length(error.what())));
        return 2;
    }
}
