// Every sample drawing's custom rows as a person sees them: in the Custom list in every
// language, in the host's main window and in the task dialog that names one. No character may
// come out as the missing-glyph box; under Wine that holds only while the prefix links the
// dialog font to a face with the characters it lacks (scripts/lib.sh).
#include <gmock/gmock.h>

#include <windows.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/WinThread.h"
#include "framework/WindowText.h"
#include "host/KxStandardTaskDialog.h"
#include "korvex/app/MainWindow.h"
#include "korvex/core/DrawingFile.h"
#include "korvex/core/Utf8.h"
#include "tests/dialogs/PageHost.h"
#include "tests/support/MissingGlyphs.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/ResourceLibraryFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestMainWindow.h"
#include "tests/values/CurrentResourceLibrary.h"

namespace kxtest {
namespace {

using kxtest::MissingGlyphs;
using testing::PrintToString;

struct Sample {
    std::string file;
    std::vector<std::array<std::wstring, 2>> rows;
};

struct FindCloser {
    void operator()(HANDLE search) const noexcept { ::FindClose(search); }
};
using FindHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, FindCloser>;

// Every drawing of the samples folder, read as the host reads it: a sample added later is
// checked too.
std::vector<Sample> Samples() {
    const std::wstring folder = kxtest::samplePath(L"");
    WIN32_FIND_DATAW found{};
    const HANDLE first = ::FindFirstFileW((folder + L"*.dwg").c_str(), &found);
    if (first == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("no sample drawings beside the test program");
    }
    const FindHandle search(first);
    std::vector<Sample> samples;
    do {
        const korvex::drawing_file::ReadResult read = korvex::drawing_file::read(folder + found.cFileName);
        Sample sample{korvex::toUtf8(found.cFileName), {}};
        if (!read.outcome) {
            throw std::runtime_error("cannot read " + sample.file + ": " + korvex::toUtf8(read.outcome.message));
        }
        for (const korvex::CustomEntry& entry : read.data.summary.custom) {
            sample.rows.push_back({entry.name, entry.value});
        }
        samples.push_back(std::move(sample));
    } while (::FindNextFileW(search.get(), &found));
    return samples;
}

class CustomList : public DialogTest, public testing::WithParamInterface<kxtest::ResourceLibraryFile> {};

TEST_P(CustomList, DrawsEverySamplesRowsWithoutAMissingGlyph) {
    const CurrentResourceLibrary resources(GetParam().path);
    ASSERT_TRUE(resources.loaded());
    for (const Sample& sample : Samples()) {
        PageHost host;
        host.rows = sample.rows;
        host.firstPage = kCustomPage;
        const INT_PTR result = kxtest::RunModal(host, [&](CDialog&) {
            // The texts as the list holds them, in the font of the page's template.
            for (const auto& [name, value] : host.Rows()) {
                EXPECT_EQ(MissingGlyphs(host.List(), name + value), "") << sample.file << ", " << PrintToString(name);
            }
            host.EndDialog(IDOK);
        });
        EXPECT_EQ(result, IDOK) << sample.file << ": the dialog did not run";
    }
}

INSTANTIATE_TEST_SUITE_P(Libraries, CustomList, testing::ValuesIn(kxtest::kResourceLibraryFiles), kxtest::languageOf);

TEST(MainWindow, HistoryDrawsEverySamplesRowsWithoutAMissingGlyph) {
    korvex::app::MainWindow window{[](const std::wstring&) { return true; }};
    ASSERT_TRUE(window.Create());
    for (const Sample& sample : Samples()) {
        for (const auto& [name, value] : sample.rows) {
            EXPECT_EQ(MissingGlyphs(window.history(), name + value), "") << sample.file << ", " << PrintToString(name);
        }
    }
    window.DestroyWindow();
    // The main window's end quits the host; here the other tests go on.
    MSG quit;
    ::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

// The name a task dialog is asked to show, and what the timer found in the dialog while it
// was up: whether a control shows the name, and which of its characters that control draws
// as boxes.
struct ShownName {
    std::wstring name;
    bool found = false;
    std::string missing;
};
ShownName* g_shown = nullptr;

BOOL CALLBACK MeasureNameControl(HWND control, LPARAM) {
    if (AfxGetWindowText(control).find(g_shown->name) == std::wstring::npos) {
        return TRUE;
    }
    g_shown->found = true;
    g_shown->missing = MissingGlyphs(control, g_shown->name);
    return FALSE;
}

BOOL CALLBACK MeasureTaskDialog(HWND window, LPARAM) {
    if (!::IsWindowVisible(window)) {
        return TRUE;
    }
    ::EnumChildWindows(window, &MeasureNameControl, 0);
    ::PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

void CALLBACK LookForTaskDialog(HWND, UINT, UINT_PTR, DWORD) {
    ::EnumThreadWindows(::GetCurrentThreadId(), &MeasureTaskDialog, 0);
}

TEST(TaskDialog, DrawsEverySamplesNamesWithoutAMissingGlyph) {
    const kxtest::TestMainWindow mainWindow(kxtest::TestMainWindow::Visibility::kHidden);
    for (const Sample& sample : Samples()) {
        for (const auto& row : sample.rows) {
            ShownName shown{row[0], false, {}};
            g_shown = &shown;
            const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &LookForTaskDialog);
            CKxStandardTaskDialog::ShowDuplicateNameErrorDialog(L"Custom Property Name", row[0].c_str(),
                                                                AfxGetMainWnd());
            ::KillTimer(nullptr, timer);
            g_shown = nullptr;
            EXPECT_TRUE(shown.found) << sample.file << ", " << PrintToString(row[0]) << ": not in the dialog";
            EXPECT_EQ(shown.missing, "") << sample.file << ", " << PrintToString(row[0]);
        }
    }
}

}  // namespace
}  // namespace kxtest
