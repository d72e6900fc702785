// The standard task dialogs: what they are asked to show, through the presenter seam, and
// the real task dialog, owned by the window it is given (the main window as a rule).
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/WinThread.h"
#include "framework/WindowText.h"
#include "host/KxStandardTaskDialog.h"
#include "host/KxUiDialog.h"
#include "host/KxUiTaskDialogRecorder.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/SampleDialogIds.h"
#include "tests/support/TestMainWindow.h"

namespace {

using kxtest::RunSteps;
using kxtest::TestMainWindow;

using Show = int (*)(const wchar_t*, const wchar_t*, CWnd*);

// Pairs a dialog function with the kind its request must carry, so that one loop can check the
// three functions that share this signature.
struct Case {
    Show show;
    KxStandardTaskDialogKind kind;
};

const Case kCases[] = {
    {&CKxStandardTaskDialog::ShowDuplicateNameErrorDialog, KxStandardTaskDialogKind::DuplicateName},
    {&CKxStandardTaskDialog::ShowInvalidNameEmptyNameDialog, KxStandardTaskDialogKind::EmptyName},
    {&CKxStandardTaskDialog::ShowInvalidNameUnsupportedCharacters, KxStandardTaskDialogKind::UnsupportedCharacters},
};

TEST(StandardTaskDialog, EachAsksForItsDialogWithTheTextsAndTheMainWindowAsOwner) {
    TestMainWindow mainWindow;
    // Stands in before the first call, so no real task dialog opens and waits for a click.
    KxUiTaskDialogRecorder recorder;
    for (const Case& c : kCases) {
        EXPECT_EQ(c.show(L"Custom Property Name", L"Rule or name", AfxGetMainWnd()), IDOK);
        c.show(L"No owner", L"", nullptr);
    }
    // Two requests for each of the three cases, in table order: index 2 * i is the call with an
    // owner, 2 * i + 1 the one without, so i = 1 reads 2 and 3. It asserts because the loop
    // indexes up to 5.
    ASSERT_EQ(recorder.shown.size(), 6u);
    for (size_t i = 0; i < 3; ++i) {
        const KxStandardTaskDialogRequest& owned = recorder.shown[2 * i];
        EXPECT_EQ(owned.kind, kCases[i].kind);
        EXPECT_EQ(owned.title, L"Custom Property Name");
        EXPECT_EQ(owned.text, L"Rule or name");
        EXPECT_EQ(owned.owner, mainWindow.hWnd());
        EXPECT_EQ(recorder.shown[2 * i + 1].owner, nullptr);
    }
}

TEST(StandardTaskDialog, ItemsNotTakenAsksWithTheSummaryAndTheDetails) {
    TestMainWindow mainWindow;
    KxUiTaskDialogRecorder recorder;
    EXPECT_EQ(
        CKxStandardTaskDialog::ShowItemsNotTakenDialog(L"Paste", L"3 of 5 taken.", L"Line 2: empty.", AfxGetMainWnd()),
        IDOK);
    ASSERT_EQ(recorder.shown.size(), 1u);
    const KxStandardTaskDialogRequest& shown = recorder.shown.front();
    EXPECT_EQ(shown.kind, KxStandardTaskDialogKind::ItemsNotTaken);
    EXPECT_EQ(shown.title, L"Paste");
    EXPECT_EQ(shown.text, L"3 of 5 taken.");
    EXPECT_EQ(shown.details, L"Line 2: empty.");
    EXPECT_EQ(shown.owner, mainWindow.hWnd());
}

// What the real task dialog showed, as seen from inside its own modal loop.
struct Seen {
    bool found = false;
    HWND owner = nullptr;
    // Starts as true, the opposite of what is expected, so only a look taken while the dialog is
    // open can turn it false.
    bool ownerEnabled = true;
    std::vector<std::wstring> texts;
    HWND running = nullptr;  // a modal dialog that runs beneath the task dialog
    bool runningEnabled = true;
};

// The window and timer callbacks reach the running test's Seen through this pointer. It is set
// before the timer starts and cleared only after the timer is killed, since LookForTaskDialog
// dereferences it without a check.
Seen* g_seen = nullptr;
const wchar_t kTitle[] = L"Task Dialog Title";

// Texts are collected from every descendant window, as EnumChildWindows also visits nested
// children; TRUE keeps the enumeration going.
BOOL CALLBACK CollectText(HWND child, LPARAM) {
    const std::wstring text = AfxGetWindowText(child);
    if (!text.empty()) {
        g_seen->texts.push_back(text);
    }
    return TRUE;
}

// Recognises the dialog by its title, reads all state while it is still open, then presses OK. The
// press is posted, not sent, so the dialog handles it in its own loop after this callback has
// returned.
BOOL CALLBACK FindTaskDialog(HWND window, LPARAM) {
    // A dialog that is created but not yet visible is passed over; the next timer tick looks
    // again.
    if (!::IsWindowVisible(window) || AfxGetWindowText(window) != kTitle) {
        return TRUE;
    }
    g_seen->found = true;
    g_seen->owner = ::GetWindow(window, GW_OWNER);
    // False also when there is no owner at all, so a test has to compare the owner's handle as
    // well.
    g_seen->ownerEnabled = g_seen->owner && ::IsWindowEnabled(g_seen->owner);
    g_seen->runningEnabled = g_seen->running && ::IsWindowEnabled(g_seen->running);
    ::EnumChildWindows(window, &CollectText, 0);
    ::PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

void CALLBACK LookForTaskDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindTaskDialog, 0);
    // Once the dialog is found the timer stops, so OK is posted once. The tests kill the timer
    // again themselves for the case where it was never found.
    if (g_seen->found) {
        ::KillTimer(nullptr, timer);
    }
}

TEST(StandardTaskDialog, IsARealTaskDialogModalToItsOwner) {
    // The test program's manifest selects common controls version 6, as the host's does.
    ASSERT_NE(::GetProcAddress(::LoadLibraryW(L"comctl32.dll"), "TaskDialogIndirect"), nullptr);
    TestMainWindow mainWindow;
    Seen seen;
    g_seen = &seen;
    // A timer without a window gets its id from the system and fires only when this thread
    // dispatches messages, which here is inside the task dialog's modal loop. It must be set
    // first, because the next call blocks until the dialog closes.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &LookForTaskDialog);
    const int result = CKxStandardTaskDialog::ShowDuplicateNameErrorDialog(kTitle, L"Author", AfxGetMainWnd());
    ::KillTimer(nullptr, timer);
    g_seen = nullptr;

    ASSERT_TRUE(seen.found);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(seen.owner, mainWindow.hWnd());
    EXPECT_FALSE(seen.ownerEnabled);
    // The disabling lasts only as long as the dialog: the owner takes input again once the call
    // has returned.
    EXPECT_TRUE(::IsWindowEnabled(mainWindow.hWnd()));
    EXPECT_THAT(seen.texts, testing::Contains(L"This name is already in use."));
    EXPECT_THAT(seen.texts, testing::Contains(testing::HasSubstr(L"\"Author\"")));
}

TEST(StandardTaskDialog, ItemsNotTakenShowsTheCallersSummaryAndDetails) {
    TestMainWindow mainWindow;
    Seen seen;
    g_seen = &seen;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &LookForTaskDialog);
    CKxStandardTaskDialog::ShowItemsNotTakenDialog(kTitle, L"3 of 5 lines were pasted.",
                                                   L"Line 2: the name is empty.\nLine 4: refused.", AfxGetMainWnd());
    ::KillTimer(nullptr, timer);
    g_seen = nullptr;
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.owner, mainWindow.hWnd());
    EXPECT_THAT(seen.texts, testing::Contains(L"3 of 5 lines were pasted."));
    EXPECT_THAT(seen.texts, testing::Contains(L"Line 2: the name is empty.\nLine 4: refused."));
}

TEST(StandardTaskDialog, TheModalDialogBeneathTakesNoInputWhileItShowsAndIsActiveAgainAfter) {
    // The owner is the main window, which the running dialog has disabled; the dialog itself
    // must not stay live beside the message, where its Cancel could not end it.
    TestMainWindow mainWindow;
    CKxUiDialog dialog(IDD_KT_RESIZABLE);
    Seen seen;
    HWND name = nullptr;
    RunSteps(dialog, {[&] {
                 // Focus goes to a known control first, so that the check after the message can
                 // tell that it came back to the same one.
                 name = ::GetDlgItem(dialog.m_hWnd, IDC_KT_NAME);
                 ::SetFocus(name);
                 // Must be known before the timer fires, as FindTaskDialog reads the enabled state
                 // of this window; left null, it would report false whatever the dialog did.
                 seen.running = dialog.m_hWnd;
                 g_seen = &seen;
                 const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &LookForTaskDialog);
                 CKxStandardTaskDialog::ShowInvalidNameEmptyNameDialog(kTitle, L"A name is needed.", AfxGetMainWnd());
                 ::KillTimer(nullptr, timer);
                 g_seen = nullptr;
                 EXPECT_TRUE(dialog.IsWindowEnabled());
                 EXPECT_EQ(::GetActiveWindow(), dialog.m_hWnd);
                 EXPECT_EQ(::GetFocus(), name);
                 dialog.EndDialog(IDOK);
             }});
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.owner, mainWindow.hWnd());
    EXPECT_FALSE(seen.runningEnabled);
}

}  // namespace
