/*
 * Turns a menu choice or a key press into a CustomListCommand and leaves carrying it out to the
 * caller. The menu is built afresh on each call from the state passed in, and destroyed on return.
 * Nothing is kept between calls.
 */
#include "dialogs/CustomListMenu.h"

#include <memory>
#include <string>
#include <type_traits>

#include "framework/StringResource.h"
#include "resources/resource.h"

namespace vorlik {
namespace {

struct MenuDeleter {
    void operator()(HMENU menu) const noexcept { ::DestroyMenu(menu); }
};
using OwnedMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

// The command's own number is the item's identifier, so the menu's answer casts straight back:
// kDelete goes in as 4 and comes back as 4.
void Append(HMENU menu, CustomListCommand command, UINT text, bool enabled) {
    const std::wstring shown = AfxLoadString(text);
    ::AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), static_cast<UINT_PTR>(command), shown.c_str());
}

}  // namespace

CustomListCommand TrackCustomListMenu(HWND owner, POINT screen, const CustomListMenuState& state) {
    const OwnedMenu menu(::CreatePopupMenu());
    if (!menu) {
        return CustomListCommand::kNone;
    }
    Append(menu.get(), CustomListCommand::kAdd, IDS_MENU_ADD, true);
    Append(menu.get(), CustomListCommand::kRename, IDS_MENU_RENAME, state.rename);
    Append(menu.get(), CustomListCommand::kEditValue, IDS_MENU_EDIT_VALUE, state.editValue);
    Append(menu.get(), CustomListCommand::kDelete, IDS_MENU_DELETE, state.remove);
    ::AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    Append(menu.get(), CustomListCommand::kCopy, IDS_MENU_COPY, state.copy);
    Append(menu.get(), CustomListCommand::kPaste, IDS_MENU_PASTE, state.paste);
    ::AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    Append(menu.get(), CustomListCommand::kSelectAll, IDS_MENU_SELECT_ALL, state.selectAll);
    // The command comes back here rather than as a message, so it runs before anything else.
    const BOOL chosen = ::TrackPopupMenuEx(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, screen.x,
                                           screen.y, owner, nullptr);
    // Zero, the answer when the menu is closed without a choice or cannot be shown, is kNone, so
    // no item may carry that number.
    return static_cast<CustomListCommand>(chosen);
}

CustomListCommand ShortcutCommand(UINT key, bool control, bool shift, bool alt) {
    // AltGr is reported as Ctrl and Alt together, so a character typed with it is not taken for a
    // shortcut.
    if (alt) {
        return CustomListCommand::kNone;
    }
    if (control && !shift) {
        switch (key) {
            case 'C':
            case VK_INSERT:
                return CustomListCommand::kCopy;
            case 'V':
                return CustomListCommand::kPaste;
            case 'A':
                return CustomListCommand::kSelectAll;
            default:
                return CustomListCommand::kNone;
        }
    }
    // Ctrl+Shift+Insert gets here too and yields kNone, since Ctrl must be up.
    return shift && !control && key == VK_INSERT ? CustomListCommand::kPaste : CustomListCommand::kNone;
}

}  // namespace vorlik
