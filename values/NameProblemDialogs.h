#pragma once
#include <windows.h>

#include <string>

// What reporting a refused custom-property name needs of the host: its standard task dialogs
// (CKxStandardTaskDialog) and the window that owns them. Declared here and defined by whoever
// links this library: the module binds them to the host's dialog framework and the UI
// framework's current thread object, in vorlik_value_bindings.

// The application's main window as the current thread object gives it, or null when there is
// no thread object.
HWND NameProblemOwner();

// Modal; the dialog's result means nothing to the caller.
void ShowInvalidNameEmptyNameDialog(const std::wstring& title, const std::wstring& text, HWND owner);
void ShowInvalidNameUnsupportedCharacters(const std::wstring& title, const std::wstring& text, HWND owner);
void ShowDuplicateNameErrorDialog(const std::wstring& title, const std::wstring& name, HWND owner);
