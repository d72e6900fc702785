#pragma once
#include <windows.h>

#include <functional>
#include "benchmarks/support/ModuleSession.h"

class CDialog;

namespace kxbench {

// DWGPROPS run in the session on its working drawing. Once the properties dialog is painted
// and idle, inside is given the running dialog (it may time a piece of work there) and ends
// it. Returns the milliseconds from the
// command to the painted, idle dialog; throws when the command opened no dialog.
double RunPropertiesDialog(ModuleSession& session, const std::function<void(CDialog&)>& inside);

// DWGPROPS run in the session on its working drawing; once the properties dialog is painted
// and idle, its button of that number (IDOK or IDCANCEL) is clicked. Returns the milliseconds
// from the click to the command's end with the thread's queue idle: what a person waits for
// as the dialog applies, commits and goes. Throws when the command opened no dialog.
double ClosingPropertiesDialog(ModuleSession& session, int button);

// The shown page's control of that number in the running dialog, or null.
HWND ShownPageControl(HWND dialog, int id);

}  // namespace kxbench
