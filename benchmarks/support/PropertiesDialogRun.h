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

// The shown page's control of that number in the running dialog, or null.
HWND ShownPageControl(HWND dialog, int id);

}  // namespace kxbench
