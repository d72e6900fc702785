#pragma once
#include <windows.h>

#include <map>
#include <optional>

#include "korvex/ui/ControlAnchor.h"

// The resize layout of one dialog: the client size it had at initialisation, and for each
// declared control its rectangle then and its anchor. Every resize recomputes every
// declared control from those rectangles and the total growth. The rectangles are kept at
// the scale (DPI) the dialog had at initialisation; on a monitor of another scale they are
// scaled first, so the layout holds when the system rescales the dialog on its way there.
class AnchorLayout {
public:
    enum class Kind { Move, Stretch };

    // Takes the dialog's present size as the size of its template.
    void Start(HWND dialog);
    bool Started() const { return m_started; }

    // Sets the control's X share, and its Y share when given, of the kind; the other
    // shares stay as declared before. The control is placed for the present growth at
    // once, so a declaration after a resize (a page laid into its tab) takes effect.
    // False when the dialog has no such control.
    bool Declare(HWND dialog, int controlId, Kind kind, int x, std::optional<int> y);

    // Places every declared control for the dialog's present size.
    void Apply(HWND dialog) const;

    // The dialog's smallest window size: its size at initialisation, at its present scale.
    SIZE MinimumWindowSize(HWND dialog) const;

private:
    struct Entry {
        RECT initial;
        ControlAnchor anchor;
    };
    RECT AtPresentScale(HWND dialog, const RECT& initial) const;
    SIZE Growth(HWND dialog) const;
    void Place(HWND dialog, HDWP& batch, int controlId, const Entry& entry) const;

    bool m_started = false;
    UINT m_dpi = 0;
    SIZE m_initialClient{};
    SIZE m_initialWindow{};
    std::map<int, Entry> m_entries;
};
