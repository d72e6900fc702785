#pragma once
#include <windows.h>

#include <string>
#include <vector>

// The host's task dialogs for refused names, recorded instead of shown.
enum class NameDialog { kEmptyName, kUnsupportedCharacters, kDuplicateName };

struct ShownNameDialog {
    NameDialog dialog;
    std::wstring title;
    std::wstring text;  // the second text: the message, or the name already taken
    HWND owner;

    bool operator==(const ShownNameDialog&) const = default;
};

std::vector<ShownNameDialog>& ShownNameDialogs();
// The main window of the current thread object; null stands for no thread object.
void SetMainWindow(HWND window);
