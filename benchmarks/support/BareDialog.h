#pragma once
#include <windows.h>

#include <vector>
#include "benchmarks/support/CustomDrawing.h"

namespace kxbench {

// How the bare dialog's list holds its rows: filled item by item as the properties dialog
// does, or owner-data, where the list keeps only their count and asks for each shown text.
enum class BareList { kFilled, kOwnerData };

// The baseline of the properties dialog: plain Win32 on the same templates and strings of
// the resource library, with nothing of the framework or the host. The dialog with its tab
// control and four tabs, the four pages made over the tab's display area, the Custom page
// shown with its list's two columns of half the width each and the rows in it, the dialog
// shown. Destroyed with the object.
class BareDialog {
public:
    BareDialog(HMODULE resources, const std::vector<CustomRow>& rows, BareList list);
    ~BareDialog();
    BareDialog(const BareDialog&) = delete;
    BareDialog& operator=(const BareDialog&) = delete;

    HWND window() const { return m_window; }
    HWND list() const { return m_list; }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND makeDialog(HMODULE resources, UINT templateId, HWND parent);
    void remakeList(HWND page, bool ownerData);
    void fill(HMODULE resources, BareList list);

    const std::vector<CustomRow>& m_rows;
    HWND m_window = nullptr;
    HWND m_list = nullptr;
};

}  // namespace kxbench
