#include "framework/CmdTarget.h"

#include <initializer_list>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::~CCmdTarget() = default;

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // A null function ends a table and a null base ends the chain; both walks below rely on these
    // marks.
    static const AFX_MSGMAP_ENTRY noEntries[] = {{0, nullptr, 0, 0, nullptr, false}};
    static const AFX_MSGMAP rootMap{nullptr, noEntries};
    return &rootMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

namespace {

bool Matches(const AFX_MSGMAP_ENTRY& entry, UINT message, WPARAM wParam, LPARAM lParam) {
    if (entry.pnRegisteredMessage) {
        return *entry.pnRegisteredMessage != 0 && message == *entry.pnRegisteredMessage;
    }
    if (entry.nMessage != message) {
        return false;
    }
    if (entry.bPreview) {
        return true;
    }
    if (message == WM_COMMAND) {
        if (LOWORD(wParam) != entry.nID) {
            return false;
        }
        const UINT code = HIWORD(wParam);
        // A menu item or accelerator (no control window) and a button click are both commands.
        if (entry.nCode == AFX_CN_COMMAND) {
            return code == 0 || lParam == 0;
        }
        return code == entry.nCode;
    }
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        return header && header->idFrom == entry.nID && header->code == entry.nCode;
    }
    return true;
}

}  // namespace

bool CCmdTarget::DispatchToMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // The previews of every map first, then the first handler that takes the message.
    for (const bool previews : {true, false}) {
        for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
            for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn; ++entry) {
                // An entry that returns false does not end the search, so a later entry or a base
                // class can still take the message.
                if (entry->bPreview == previews && Matches(*entry, message, wParam, lParam) &&
                    entry->pfn(this, wParam, lParam, pResult)) {
                    return true;
                }
            }
        }
    }
    return false;
}
