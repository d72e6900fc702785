#pragma once
#include <windows.h>

// The grip in the bottom right corner of a resizable dialog, which tells the user that the
// dialog can be resized and gives the mouse a corner to drag. The dialog keeps it in its
// corner, sized for the dialog's scale, and hides it while the dialog is maximised. The grip
// is a child window of the dialog, destroyed with it.
class SizeGrip {
public:
    void Create(HWND dialog);
    void Follow(HWND dialog, bool maximised) const;

private:
    HWND m_grip = nullptr;
};
