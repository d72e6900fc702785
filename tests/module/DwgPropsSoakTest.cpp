// A thousand openings and closings of DWGPROPS, run as the host runs it, leave the thread's
// windows, the process's handles, the host's texts and summary objects where they were, and
// keep no more committed private memory than the platform itself keeps for the same windows.
// Each dialog is ended from its own modal loop, by OK and by Cancel in turn, so the run takes
// no longer than the dialogs themselves.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

#include "framework/Dialog.h"
#include "framework/DialogTemplate.h"
#include "framework/ModalHook.h"
#include "korvex/core/CommandStack.h"
#include "korvex/core/OwnershipAccount.h"
#include "resources/resource.h"
#include "tests/module/CommittedMemory.h"
#include "tests/module/OpenHandles.h"
#include "tests/support/HostedModuleTest.h"
#include "tests/support/PendingMessages.h"

namespace {

using namespace kxtest;

constexpr int kCycles = 1000;
// What the first openings make once and keep (window classes, the platform's caches, the
// settings key) is made before the count starts.
constexpr int kWarmUp = 20;
constexpr std::size_t kMostBytesKeptPerCycle = 1024;

// Top-level windows of this thread and every child of each.
int threadWindows() {
    int count = 0;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM context) -> BOOL {
            ++*reinterpret_cast<int*>(context);
            ::EnumChildWindows(
                window,
                [](HWND, LPARAM inner) -> BOOL {
                    ++*reinterpret_cast<int*>(inner);
                    return TRUE;
                },
                context);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// Bytes of committed private memory that cycles more runs of step keep.
std::size_t bytesKept(int cycles, const std::function<void()>& step) {
    const std::size_t before = committedPrivateBytes();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        step();
    }
    const std::size_t after = committedPrivateBytes();
    return after > before ? after - before : 0;
}

// The platform's own share: the properties dialog and its four pages made from the same
// templates with a procedure that does nothing, shown, and destroyed again. Under Wine every
// child dialog keeps some hundred bytes, which no code of ours can give back.
void platformWindowsCycle() {
    const auto make = [](UINT id, HWND parent) {
        const AfxDialogTemplate found = AfxFindDialogTemplate(id);
        return ::CreateDialogIndirectParamW(
            found.hInstance, found.pTemplate, parent, [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
    };
    const HWND dialog = make(IDD_PROPERTIES, nullptr);
    ASSERT_NE(dialog, nullptr);
    for (const UINT page : {IDD_GENERAL_TAB, IDD_SUMMARY_TAB, IDD_STATISTICS_TAB, IDD_CUSTOM_TAB}) {
        ASSERT_NE(make(page, dialog), nullptr);
    }
    ::ShowWindow(dialog, SW_SHOWNORMAL);
    kxtest::PumpPending();
    ::DestroyWindow(dialog);
    kxtest::PumpPending();
}

struct Footprint {
    int windows;
    std::size_t handles;
    std::size_t summaryObjects;

    bool operator==(const Footprint&) const = default;
};

void PrintTo(const Footprint& f, std::ostream* out) {
    *out << f.windows << " windows, " << f.handles << " handles, " << f.summaryObjects << " summary objects";
}

Footprint footprint() {
    return {threadWindows(), openHandles(), korvex::ownership::report().liveSummaryInfos};
}

class DwgPropsSoak : public kxtest::HostedModuleTest {
protected:
    DwgPropsSoak() : HostedModuleTest({.sample = L"site-plan.dwg"}) {}

    // One DWGPROPS, and what the host's main loop does when it next idles: the framework's
    // temporary window objects go. Then what the host's account found in this opening, which
    // it then forgets, so that the next opening's findings are its own.
    void dwgpropsCycle() {
        korvex::CommandStack::instance().find(L"DWGPROPS")->function();
        CWnd::DeleteTempMap();
        const korvex::ownership::Report account = korvex::ownership::report();
        m_unreleasedTexts += account.leakedTexts.size();
        m_faults += account.faults.size();
        korvex::ownership::reset();
    }

    std::size_t m_unreleasedTexts = 0;
    std::size_t m_faults = 0;
};

TEST_F(DwgPropsSoak, AThousandOpeningsAndClosingsLeaveNothingBehind) {
    int opened = 0;
    const CModalHookScope hook([&](CDialog& dialog) {
        ++opened;
        dialog.PostMessage(WM_COMMAND, MAKEWPARAM(opened % 2 != 0 ? IDOK : IDCANCEL, BN_CLICKED), 0);
    });
    bytesKept(kWarmUp, platformWindowsCycle);
    const std::size_t platformKept = bytesKept(kCycles, platformWindowsCycle);
    bytesKept(kWarmUp, [&] { dwgpropsCycle(); });
    const Footprint before = footprint();
    const std::size_t dwgpropsKept = bytesKept(kCycles, [&] { dwgpropsCycle(); });
    const Footprint after = footprint();

    EXPECT_EQ(opened, kWarmUp + kCycles);
    EXPECT_EQ(CDialog::GetInnermostModal(), nullptr);
    EXPECT_EQ(m_unreleasedTexts, 0u);
    EXPECT_EQ(m_faults, 0u);
    EXPECT_EQ(after, before);
    const std::size_t ours = dwgpropsKept > platformKept ? dwgpropsKept - platformKept : 0;
    EXPECT_LE(ours / kCycles, kMostBytesKeptPerCycle)
        << "committed private memory kept over " << kCycles << " cycles: " << dwgpropsKept << " bytes by DWGPROPS, "
        << platformKept << " by the platform for the same windows";
    RecordProperty("dwgpropsBytesKept", std::to_string(dwgpropsKept));
    RecordProperty("platformBytesKept", std::to_string(platformKept));
}

}  // namespace
