// Every label and button of every dialog template in the built resource libraries (the one
// beside the module and each translation in a language folder) shows its whole text at the
// display scale of the run: the templates are laid out in dialog units, and their texts must
// still fit where a larger font does not grow in step with them.
#include <windows.h>
#include <commctrl.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/module/DataLibrary.h"
#include "tests/module/ProgramFolder.h"
#include "tests/support/ExpectedDpi.h"
#include "tests/support/TextFit.h"

namespace {

// vorlikRes.dll beside the program and in each folder below it.
std::vector<std::wstring> ResourceLibraries() {
    const std::wstring folder = testing_support::programFolder();
    std::vector<std::wstring> found = {folder + L"vorlikRes.dll"};
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW((folder + L"*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return found;
    do {
        const std::wstring name = entry.cFileName;
        const std::wstring library = folder + name + L"\\vorlikRes.dll";
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != L"." && name != L".." &&
            GetFileAttributesW(library.c_str()) != INVALID_FILE_ATTRIBUTES)
            found.push_back(library);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return found;
}

std::vector<WORD> DialogTemplates(HMODULE library) {
    std::vector<WORD> ids;
    EnumResourceNamesW(
        library, RT_DIALOG,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
            if (IS_INTRESOURCE(name))
                reinterpret_cast<std::vector<WORD>*>(found)->push_back(static_cast<WORD>(ULONG_PTR(name)));
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&ids));
    return ids;
}

INT_PTR CALLBACK QuietDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

TEST(TemplateTextFit, EveryLabelAndButtonShowsItsWholeTextAtTheScaleOfTheRun) {
    if (const auto dpi = kxtest::ExpectedDpi()) {
        ASSERT_EQ(GetDpiForSystem(), *dpi);
    }
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    HWND parent = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 800, 800, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    for (const std::wstring& path : ResourceLibraries()) {
        SCOPED_TRACE(testing::PrintToString(path));
        const vorlik::LibraryHandle library = testing_support::loadDataLibrary(path);
        ASSERT_NE(library.get(), nullptr);
        const std::vector<WORD> templates = DialogTemplates(library.get());
        EXPECT_FALSE(templates.empty());
        for (WORD id : templates) {
            SCOPED_TRACE("template " + std::to_string(id));
            HWND dialog = CreateDialogParamW(library.get(), MAKEINTRESOURCEW(id), parent, QuietDialogProc, 0);
            ASSERT_NE(dialog, nullptr);
            EXPECT_THAT(kxtest::CutTexts(dialog), testing::IsEmpty());
            DestroyWindow(dialog);
        }
    }
    DestroyWindow(parent);
}

}  // namespace
