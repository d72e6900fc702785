// Prints how long filling a report list view with two-column rows takes with drawing on and
// inside a CRedrawGuard. Not a test: run it by hand, e.g. under Wine with a display.
//   framework_list_fill_benchmark [rows]     (default 10000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/CommonControls.h"
#include "framework/ListCtrl.h"
#include "framework/RedrawGuard.h"
#include "tests/support/PendingMessages.h"

namespace {

using kxtest::PumpPending;

// Times the same fill of a two-column report list twice, once inside a CRedrawGuard and once with
// drawing on, and prints both results. main makes a visible frame and list, then Measure empties
// the list, runs the fill it is handed and paints what is left to paint. Fill and repaint are
// timed apart, since drawing put off during the fill turns up in the repaint instead.
void Fill(CListCtrl& list, int rows) {
    for (int row = 0; row < rows; ++row) {
        const int index = list.InsertItem(row, L"Property " + std::to_wstring(row));
        list.SetItemText(index, 1, L"Value " + std::to_wstring(row));
    }
}

struct Timing {
    double fillMs;     // the inserts themselves
    double repaintMs;  // painting the list afterwards
};

template <class FillFunction>
Timing Measure(CListCtrl& list, FillFunction fill) {
    list.DeleteAllItems();
    // Painting the emptied list before the clock starts keeps that work out of the fill time.
    list.UpdateWindow();
    PumpPending();
    const auto start = std::chrono::steady_clock::now();
    fill();
    const auto filled = std::chrono::steady_clock::now();
    list.UpdateWindow();
    PumpPending();
    const auto painted = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(filled - start).count(),
            std::chrono::duration<double, std::milli>(painted - filled).count()};
}

void Print(const char* label, int rows, const Timing& timing) {
    std::printf("%d rows %s: %.1f ms (fill %.1f ms, repaint %.1f ms)\n", rows, label, timing.fillMs + timing.repaintMs,
                timing.fillMs, timing.repaintMs);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    // strtol gives 0 for text without a leading number, so "abc" ends below with code 2, while
    // "12x" runs with 12 rows.
    const int rows = argc > 1 ? static_cast<int>(std::strtol(argv[1], nullptr, 10)) : 10000;
    if (rows <= 0) {
        std::fprintf(stderr, "rows must be a positive number\n");
        return 2;
    }
    AfxEnsureCommonControls();
    HWND frame = ::CreateWindowExW(0, L"STATIC", L"List fill", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 500, 400,
                                   nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    CListCtrl list;
    if (!frame || !list.CreateEx(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{0, 0, 480, 360},
                                 CWnd::FromHandle(frame), 1)) {
        std::fprintf(stderr, "cannot create the list window\n");
        return 1;
    }
    list.InsertColumn(0, L"Name", LVCFMT_LEFT, 200);
    // The last argument ties the column to subitem 1, the one Fill writes.
    list.InsertColumn(1, L"Value", LVCFMT_LEFT, 200, 1);

    Print("with CRedrawGuard", rows, Measure(list, [&] {
              // The guard lives only inside the lambda, so its destructor counts as fill time and
              // the repaint is measured without it.
              CRedrawGuard guard(list);
              Fill(list, rows);
          }));
    Print("with drawing on  ", rows, Measure(list, [&] { Fill(list, rows); }));
    ::DestroyWindow(frame);
    return 0;
}
