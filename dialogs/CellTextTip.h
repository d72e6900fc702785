#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

#include "host/KxUiEditListCtrl.h"

namespace vorlik {

// A tooltip over the cells of an edit list: a cell whose text the list cuts off shows its
// whole text when the pointer rests on it, a very long one as far as a tooltip can show it
// sensibly. The list hands it its mouse messages.
class CellTextTip {
public:
    explicit CellTextTip(CKxUiEditListCtrl& list);
    ~CellTextTip();
    CellTextTip(const CellTextTip&) = delete;
    CellTextTip& operator=(const CellTextTip&) = delete;

    // A mouse message of the list, which the tooltip learns the pointer's moves and clicks by.
    void Relay(UINT message, WPARAM wParam, LPARAM lParam);
    // The cells move from under the pointer (the list scrolls): the tip goes until it moves.
    void Hide();
    // Before the list goes: the tooltip goes with it.
    void Destroy();

private:
    // The tool follows the cell under the pointer: its rectangle and text, or none.
    void PointAt(int row, int column);

    struct WindowDeleter {
        void operator()(HWND window) const noexcept;
    };
    CKxUiEditListCtrl& m_list;
    std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter> m_tip;
    int m_row = -1;
    int m_column = -1;
    std::wstring m_text;
};

}  // namespace vorlik
