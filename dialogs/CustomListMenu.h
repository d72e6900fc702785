#pragma once
#include <windows.h>

namespace vorlik {

// What a person can ask of the Custom list, from its context menu or by a shortcut.
enum class CustomListCommand { kNone, kAdd, kRename, kEditValue, kDelete, kCopy, kPaste, kSelectAll };

// Which of the commands can act now; Add always can.
struct CustomListMenuState {
    bool rename = false;
    bool editValue = false;
    bool remove = false;
    bool copy = false;
    bool paste = false;
    bool selectAll = false;
};

// Shows the Custom list's context menu at a point of the screen, each command with its
// shortcut, those that cannot act disabled, and returns the command chosen: kNone when the
// menu was closed without one. Its texts come from the resource library.
CustomListCommand TrackCustomListMenu(HWND owner, POINT screen, const CustomListMenuState& state);

// The command of a key pressed in the list with the modifiers held (Ctrl, Shift, Alt), of
// those the page carries out itself: Ctrl+C and Ctrl+Insert copy, Ctrl+V and Shift+Insert
// paste, Ctrl+A selects every row. kNone for any other key.
CustomListCommand ShortcutCommand(UINT key, bool control, bool shift, bool alt);

}  // namespace vorlik
