/*
 * Adds the host's own commands to a command line, each as a name, a help text and a small lambda
 * that hands the argument to the function doing the work. Module commands go to the ModuleHost
 * given, drawing commands read and change the shared Documents instance, and SEAM sets the
 * switches in seams. Every handler answers with an Outcome holding the text to show. SWITCH counts
 * in the same list that DRAWINGS prints, so the two must keep the same order.
 */
#include "korvex/app/HostCommands.h"

#include <windows.h>

#include <vector>
#include "korvex/core/Documents.h"
#include "korvex/core/HostSeams.h"

namespace korvex::app {
namespace {

std::wstring described(const Drawing& drawing) {
    return drawing.fileName() + (drawing.path().empty() ? L" (not saved yet)" : L" (" + drawing.path() + L")");
}

Outcome listDrawings() {
    const std::vector<Drawing*> drawings = Documents::instance().list();
    if (drawings.empty()) {
        return Outcome::success(L"No drawing is open.");
    }
    std::wstring text = L"Open drawings (* the working one):";
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const bool working = drawings[i] == Documents::instance().working();
        // Numbers are shown from 1 on; switchDrawing takes the 1 off again to get the index.
        text +=
            L"\r\n" + std::wstring(working ? L"* " : L"  ") + std::to_wstring(i + 1) + L" " + described(*drawings[i]);
    }
    return Outcome::success(text);
}

// A drawing number as typed: digits only, 1 to count.
std::size_t drawingNumber(const std::wstring& text, std::size_t count) {
    // Six digits make at most 999999, so the sum below cannot overflow. 0 can stand for a refused
    // text because no drawing has that number.
    if (text.empty() || text.size() > 6) {
        return 0;
    }
    std::size_t number = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') {
            return 0;
        }
        number = number * 10 + static_cast<std::size_t>(c - L'0');
    }
    // With three drawings open, "2" and "002" both give 2, while "0" and "4" give 0.
    return number <= count ? number : 0;
}

Outcome switchDrawing(const std::wstring& argument) {
    // The list is taken afresh, so the number counts among the drawings open now, which may differ
    // from those an earlier DRAWINGS showed.
    const std::vector<Drawing*> drawings = Documents::instance().list();
    if (drawings.empty()) {
        return Outcome::failure(L"No drawing is open.");
    }
    const std::size_t number = drawingNumber(argument, drawings.size());
    if (number == 0) {
        return Outcome::failure(L"There is no drawing \"" + argument + L"\": give a number from 1 to " +
                                std::to_wstring(drawings.size()) + L" (see DRAWINGS).");
    }
    Drawing& chosen = *drawings[number - 1];
    Documents::instance().makeWorking(chosen);
    return Outcome::success(L"Working drawing: " + described(chosen) + L".");
}

Outcome switchSeam(const std::wstring& name) {
    const auto is = [&name](const wchar_t* seam) {
        // The name is compared by its length and the seam up to its terminating null (-1); TRUE
        // ignores case, so "off" works as OFF does.
        return CompareStringOrdinal(name.c_str(), static_cast<int>(name.size()), seam, -1, TRUE) == CSTR_EQUAL;
    };
    if (is(L"FAILCOMMIT")) {
        seams::failCommit();
        return Outcome::success(L"Commits of summary information fail from now on.");
    }
    if (is(L"NOSUMMARYINFO")) {
        seams::failSummaryInfo(seams::SummaryInfoFailure::refuse);
        return Outcome::success(L"No summary information is handed out from now on.");
    }
    if (is(L"OFF")) {
        seams::reset();
        return Outcome::success(L"Every seam is off.");
    }
    return Outcome::failure(L"There is no seam \"" + name + L"\": use FAILCOMMIT, NOSUMMARYINFO or OFF.");
}

}  // namespace

void addModuleCommands(CommandLine& commands, ModuleHost& modules) {
    // The handler keeps a reference to modules, which must therefore live as long as the handler
    // can be called. It dereferences the path without a test, so it relies on being called only
    // with an argument present.
    commands.add(L"APPLOAD", L"the path of a module", L"loads an application module and lists the commands it added",
                 [&modules](const std::optional<std::wstring>& path) { return modules.load(*path); });
    commands.add(L"APPUNLOAD", L"the name of a loaded module", L"unloads a module unless it is locked",
                 [&modules](const std::optional<std::wstring>& name) { return modules.unload(*name); });
}

void addDrawingCommands(CommandLine& commands) {
    commands.add(L"DRAWINGS", {}, L"lists the open drawings, the working one marked",
                 [](const std::optional<std::wstring>&) { return listDrawings(); });
    commands.add(L"SWITCH", L"a drawing number", L"makes that drawing of the DRAWINGS list the working one",
                 [](const std::optional<std::wstring>& number) { return switchDrawing(*number); });
}

void addTestCommands(CommandLine& commands) {
    commands.add(
        L"SEAM", L"the name of a seam",
        L"for tests: FAILCOMMIT makes commits fail, NOSUMMARYINFO hands out no summary information, OFF ends both",
        [](const std::optional<std::wstring>& name) { return switchSeam(*name); });
}

}  // namespace korvex::app
