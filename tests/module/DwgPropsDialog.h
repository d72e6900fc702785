#pragma once
#include <windows.h>
#include "framework/Dialog.h"

namespace kxtest {

// What the tests that run DWGPROPS in the host look at and do in its dialog.

// Whether the framework's current resource source holds the module's strings.
bool resourcesAreTheModules();

// An edit control of the dialog's Summary page, wherever the page lies among its children.
HWND SummaryEdit(const CDialog& dialog, int id);

// The button's click, as the dialog hears it.
void press(CDialog& dialog, int button);

}  // namespace kxtest
