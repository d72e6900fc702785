#include "korvex/ui/AnchorLayout.h"

#include "korvex/ui/ChildPlace.h"

namespace {

SIZE ClientSize(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

}  // namespace

void AnchorLayout::Start(HWND dialog) {
    m_initialClient = ClientSize(dialog);
    RECT w{};
    GetWindowRect(dialog, &w);
    m_initialWindow = SIZE{w.right - w.left, w.bottom - w.top};
    m_dpi = GetDpiForWindow(dialog);
    m_started = true;
}

RECT AnchorLayout::AtPresentScale(HWND dialog, const RECT& initial) const {
    return ScaledRect(initial, m_dpi, GetDpiForWindow(dialog));
}

SIZE AnchorLayout::MinimumWindowSize(HWND dialog) const {
    const RECT r = AtPresentScale(dialog, RECT{0, 0, m_initialWindow.cx, m_initialWindow.cy});
    return SIZE{r.right, r.bottom};
}

bool AnchorLayout::Declare(HWND dialog, int controlId, Kind kind, int x, std::optional<int> y) {
    const HWND control = GetDlgItem(dialog, controlId);
    if (!control) {
        return false;
    }
    if (!m_started) {
        Start(dialog);
    }
    auto found = m_entries.find(controlId);
    if (found == m_entries.end()) {
        Entry entry{};
        entry.initial = ScaledRect(ChildPlace(control), GetDpiForWindow(dialog), m_dpi);
        found = m_entries.emplace(controlId, entry).first;
    }
    ControlAnchor& a = found->second.anchor;
    if (kind == Kind::Move) {
        a.moveX = x;
        if (y) {
            a.moveY = *y;
        }
    } else {
        a.stretchX = x;
        if (y) {
            a.stretchY = *y;
        }
    }
    HDWP batch = BeginDeferWindowPos(1);
    Place(dialog, batch, controlId, found->second);
    if (batch) {
        EndDeferWindowPos(batch);
    }
    return true;
}

SIZE AnchorLayout::Growth(HWND dialog) const {
    const SIZE now = ClientSize(dialog);
    // Both sizes are compared at the present scale, so a change of DPI alone is no growth: a
    // client 400 wide at 96 and now 660 at 144 has grown by 660 - 600 = 60.
    const RECT initial = AtPresentScale(dialog, RECT{0, 0, m_initialClient.cx, m_initialClient.cy});
    return SIZE{now.cx - initial.right, now.cy - initial.bottom};
}

void AnchorLayout::Place(HWND dialog, HDWP& batch, int controlId, const Entry& entry) const {
    const HWND control = GetDlgItem(dialog, controlId);
    if (!control || !batch) {
        return;
    }
    const RECT r = AnchoredRect(AtPresentScale(dialog, entry.initial), Growth(dialog), entry.anchor);
    // A control already in its place is left alone: a move to where it is still costs a
    // round of messages, and an opening dialog declares a dozen controls.
    const RECT now = ChildPlace(control);
    if (EqualRect(&r, &now)) {
        return;
    }
    batch = DeferWindowPos(batch, control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
}

void AnchorLayout::Apply(HWND dialog) const {
    if (!m_started || m_entries.empty()) {
        return;
    }
    HDWP batch = BeginDeferWindowPos(static_cast<int>(m_entries.size()));
    for (const auto& [id, entry] : m_entries) {
        Place(dialog, batch, id, entry);
    }
    if (batch) {
        EndDeferWindowPos(batch);
    }
    // Controls that moved leave their old place behind; one repaint of the whole dialog
    // is cheaper than tracking what each one uncovered.
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
