/*
 * Takes the place of the name-problem dialogs in tests: each call appends its kind, texts and
 * owner to one list, in call order, and opens no window. The list and the main window are shared
 * by the whole program and outlast a test.
 */
#include "tests/values/RecordedNameDialogs.h"

#include "values/NameProblemDialogs.h"

namespace {

HWND g_mainWindow = nullptr;

}  // namespace

// Returned by reference, so a test can empty it before counting.
std::vector<ShownNameDialog>& ShownNameDialogs() {
    static std::vector<ShownNameDialog> shown;
    return shown;
}

void SetMainWindow(HWND window) {
    g_mainWindow = window;
}

HWND NameProblemOwner() {
    return g_mainWindow;
}

void ShowInvalidNameEmptyNameDialog(const std::wstring& title, const std::wstring& text, HWND owner) {
    ShownNameDialogs().push_back({NameDialog::kEmptyName, title, text, owner});
}

void ShowInvalidNameUnsupportedCharacters(const std::wstring& title, const std::wstring& text, HWND owner) {
    ShownNameDialogs().push_back({NameDialog::kUnsupportedCharacters, title, text, owner});
}

void ShowDuplicateNameErrorDialog(const std::wstring& title, const std::wstring& name, HWND owner) {
    ShownNameDialogs().push_back({NameDialog::kDuplicateName, title, name, owner});
}
