#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>
#include "korvex/app/CommandLine.h"
#include "korvex/app/Console.h"
#include "korvex/app/ModuleHost.h"
#include "tests/support/SettingsRoot.h"
#include "tests/support/TempFolder.h"

namespace kxbench {

// The host's parts in this process, as korvex.exe has them, so that the work of a command can
// be timed from inside it (a dialog painted, a button pressed): the command line with the
// module loaded from beside the program, the dialog settings under a key of the benchmark's
// own, and drawings written to and opened from a folder of its own. Needs the process's
// application object. Everything is closed, unloaded and removed with the object.
class ModuleSession {
public:
    ModuleSession();
    ~ModuleSession();
    ModuleSession(const ModuleSession&) = delete;
    ModuleSession& operator=(const ModuleSession&) = delete;

    // Opens a drawing with that many custom properties as the working drawing, written at its
    // first opening.
    void openDrawing(int properties);
    // Copies the sample drawing of that name (samples/ beside the program) into the session's
    // folder and opens it as the working drawing.
    void openSample(const std::wstring& name);
    // Runs a command line; throws when it fails.
    void run(const std::wstring& line);
    // The host's command line and its console, for a main window of the session's own.
    korvex::app::CommandLine& commands() { return m_commands; }
    korvex::app::Console& console() { return m_console; }
    // The module's resource library, loaded from beside the program as the module loads it.
    HMODULE resources() const { return m_resources.get(); }
    // Stores a remembered setting of the dialog of that name, as it stores its own.
    void remember(const std::wstring& dialog, const std::wstring& name, DWORD value) const;

private:
    kxtest::TempFolder m_folder;
    kxtest::SettingsRoot m_settings{L"bench"};
    korvex::app::Console m_console;
    korvex::app::CommandLine m_commands{m_console};
    korvex::app::ModuleHost m_modules;
    struct FreeLibraryDeleter {
        void operator()(HMODULE library) const noexcept { ::FreeLibrary(library); }
    };
    std::unique_ptr<std::remove_pointer_t<HMODULE>, FreeLibraryDeleter> m_resources;
};

}  // namespace kxbench
