// How long filling a report list of two columns takes inside a CRedrawGuard, against the same
// rows put in with drawing on, each timed from the first row put into the emptied list to the
// list painted and idle again. With drawing on, every row is painted as it goes in; inside the
// guard, the list is painted once at the end.
//   bench_list_fill [--runs N]
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <stdexcept>
#include <string>
#include "benchmarks/support/DialogBenchmark.h"
#include "benchmarks/support/Settle.h"
#include "benchmarks/support/SideBySide.h"
#include "framework/ListCtrl.h"
#include "framework/RedrawGuard.h"

namespace {

constexpr int kRows = 1'000;
// A guard that let the rows be drawn one by one would read about 1x.
constexpr double kGoal = 0.1;

// A shown top-level window holding a report list of two columns.
class ListWindow {
public:
    ListWindow()
        : m_frame(::CreateWindowExW(0, L"STATIC", L"List fill", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 500, 400,
                                    nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr)) {
        if (!m_frame || !m_list.CreateEx(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{0, 0, 480, 360},
                                         CWnd::FromHandle(m_frame), 1)) {
            throw std::runtime_error("cannot create the list window");
        }
        m_list.InsertColumn(0, L"Name", LVCFMT_LEFT, 200);
        m_list.InsertColumn(1, L"Value", LVCFMT_LEFT, 200, 1);
    }
    ~ListWindow() { ::DestroyWindow(m_frame); }
    ListWindow(const ListWindow&) = delete;
    ListWindow& operator=(const ListWindow&) = delete;

    const CListCtrl& list() const { return m_list; }

    void putRows() {
        for (int row = 0; row < kRows; ++row) {
            const int index = m_list.InsertItem(row, L"Property " + std::to_wstring(row));
            m_list.SetItemText(index, 1, L"Value " + std::to_wstring(row));
        }
    }

    // Milliseconds that fill takes on the emptied and painted list, until the list is painted
    // and idle again; throws unless it put every row in.
    double timeFill(const std::function<void()>& fill) {
        m_list.DeleteAllItems();
        kxbench::PaintAndSettle(m_frame);
        const double milliseconds = kxbench::millisecondsOf([&] {
            fill();
            kxbench::PaintAndSettle(m_frame);
        });
        if (m_list.GetItemCount() != kRows) {
            throw std::runtime_error("the list does not hold " + std::to_string(kRows) + " rows");
        }
        return milliseconds;
    }

private:
    HWND m_frame;
    CListCtrl m_list;
};

}  // namespace

int main(int argc, char** argv) {
    return kxbench::RunDialogBenchmark("list fill", argc, argv, [](int rounds, kxbench::Report& report) {
        ListWindow window;
        kxbench::SideBySide bench;
        const std::string drawn = "1,000 rows, drawing on (baseline)";
        const std::string guarded = "1,000 rows inside a CRedrawGuard";
        bench.add(drawn, [&] { return window.timeFill([&] { window.putRows(); }); });
        bench.add(guarded, [&] {
            return window.timeFill([&] {
                const CRedrawGuard noRedraw(window.list());
                window.putRows();
            });
        });
        bench.run(rounds);
        report.measured(drawn, bench[drawn]);
        report.measured(guarded, bench[guarded], bench[drawn]);
        report.atMost("fill of 1,000 rows, inside a CRedrawGuard to drawing on",
                      bench[guarded].median / bench[drawn].median, kGoal);
    });
}
