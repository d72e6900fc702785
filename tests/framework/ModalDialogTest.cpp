// The framework's own modal loop: owner handling, nesting, the pre-translation chain ahead
// of the dialog keys, and leaving the loop in every way.
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/DataExchange.h"
#include "framework/Edit.h"
#include "framework/ModalHook.h"
#include "tests/framework/FrameworkTestIds.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/PendingMessages.h"
#include "tests/support/TestMainWindow.h"

namespace {

using kxtest::PostKey;
using kxtest::PumpPending;
using kxtest::RunModal;
using kxtest::TestMainWindow;

// Runs dialogs through the modal loop, checks the windows from a step inside it, and checks the
// result and what is left once it has ended. Where a test needs an owner, it makes a
// TestMainWindow before the dialog. For the key tests Host contains Page, and Page an edit; each
// writes to Host's log as Enter passes through its PreTranslateMessage. The later tests leave the
// loop by less usual ways: during initialisation, by an exception or by a quit message.
constexpr UINT kFinish = WM_APP + 1;

bool IsKey(const MSG* pMsg, WPARAM key) {
    return pMsg->message == WM_KEYDOWN && pMsg->wParam == key;
}

class LoggingEdit : public CEdit {
public:
    std::vector<std::string>* log = nullptr;
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (IsKey(pMsg, VK_RETURN)) {
            log->push_back("control");
        }
        return FALSE;
    }
};

class Page : public CDialog {
public:
    explicit Page(std::vector<std::string>& log) : m_log(log) { m_edit.log = &log; }
    bool consumeEnter = false;
    LoggingEdit m_edit;

    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_FW_PAGE_EDIT, m_edit); }
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (!IsKey(pMsg, VK_RETURN)) {
            return FALSE;
        }
        m_log.push_back("page");
        return consumeEnter;
    }

private:
    std::vector<std::string>& m_log;
};

class Host : public CDialog {
public:
    Host() : CDialog(IDD_FW_HOST), m_page(log) {}
    // Members are built in the order of their declaration and destroyed in reverse, so log must
    // stay above m_page, which keeps a reference to it.
    std::vector<std::string> log;
    Page m_page;

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_page.Create(IDD_FW_PAGE, this);
        m_page.ShowWindow(SW_SHOW);
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (IsKey(pMsg, VK_RETURN)) {
            log.push_back("host");
        }
        return FALSE;
    }
    void OnOK() override {
        log.push_back("OnOK");
        CDialog::OnOK();
    }
    void OnCancel() override {
        log.push_back("OnCancel");
        CDialog::OnCancel();
    }
    LRESULT OnFinish(WPARAM, LPARAM) {
        EndDialog(IDABORT);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Host, CDialog)
    ON_MESSAGE(kFinish, OnFinish)
END_MESSAGE_MAP()

// Presses `key` in the page's edit, as the keyboard would, then lets the dialog finish.
void PressInPage(Host& host, WPARAM key) {
    HWND edit = host.m_page.m_edit.m_hWnd;
    ::SetFocus(edit);
    // Posted messages arrive in order, so the key is handled before kFinish. kFinish decides the
    // result only if the key left the dialog open.
    PostKey(edit, key);
    host.PostMessage(kFinish);
}

TEST(ModalLoop, KeysInThePageGoThroughThePreTranslationChainBeforeTheDialogKeys) {
    const struct Case {
        const char* what;
        WPARAM key;
        bool pageTakesEnter;
        INT_PTR result;
        std::vector<std::string> log;
    } cases[] = {
        {"Enter reaches the control, then the page, then the dialog, before the dialog keys",
         VK_RETURN,
         false,
         IDOK,
         {"control", "page", "host", "OnOK"}},
        {"Enter taken by the page never reaches the dialog", VK_RETURN, true, IDABORT, {"control", "page"}},
        {"Escape cancels through the dialog keys", VK_ESCAPE, false, IDCANCEL, {"OnCancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new Host, so that the log starts empty.
        Host host;
        host.m_page.consumeEnter = c.pageTakesEnter;
        // With pageTakesEnter set, the chain stops after "control" and "page", OnOK never runs and
        // kFinish gives IDABORT. Escape leaves no trace in the chain, as the overrides log only
        // Enter.
        EXPECT_EQ(RunModal(host, [&](CDialog&) { PressInPage(host, c.key); }), c.result);
        EXPECT_EQ(host.log, c.log);
    }
}

TEST(ModalLoop, OwnerIsDisabledWhileTheDialogRunsAndEnabledAfter) {
    TestMainWindow mainWindow;
    CDialog form(IDD_FW_FORM);
    const INT_PTR result = RunModal(form, [&](CDialog& running) {
        EXPECT_FALSE(::IsWindowEnabled(mainWindow.hWnd()));
        EXPECT_EQ(::GetWindow(running.m_hWnd, GW_OWNER), mainWindow.hWnd());
        EXPECT_TRUE(running.IsWindowVisible());
        // The first control of the tab order has the keyboard focus, the dialog is active.
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(running.m_hWnd, IDC_FW_NAME));
        EXPECT_EQ(::GetActiveWindow(), running.m_hWnd);
        // 17 is no standard button id, so getting it back shows that EndDialog's value is returned
        // unchanged.
        running.EndDialog(17);
    });
    EXPECT_EQ(result, 17);
    EXPECT_TRUE(::IsWindowEnabled(mainWindow.hWnd()));
    EXPECT_EQ(::GetActiveWindow(), mainWindow.hWnd());
    EXPECT_EQ(form.m_hWnd, nullptr);
}

TEST(ModalLoop, NestedDialogIsOwnedByTheOuterOneAndGivesItBackControl) {
    TestMainWindow mainWindow;
    CDialog outer(IDD_FW_FORM);
    INT_PTR innerResult = 0;
    const INT_PTR outerResult = RunModal(outer, [&](CDialog&) {
        CDialog inner(IDD_FW_HOST);
        // The inner dialog exists as an object but its loop has not started, so the outer one is
        // still innermost.
        EXPECT_EQ(CDialog::GetInnermostModal(), &outer);
        innerResult = RunModal(inner, [&](CDialog& running) {
            EXPECT_EQ(CDialog::GetInnermostModal(), &inner);
            EXPECT_EQ(::GetWindow(running.m_hWnd, GW_OWNER), outer.m_hWnd);
            EXPECT_FALSE(::IsWindowEnabled(outer.m_hWnd));
            EXPECT_FALSE(::IsWindowEnabled(mainWindow.hWnd()));
            running.EndDialog(5);
        });
        EXPECT_TRUE(::IsWindowEnabled(outer.m_hWnd));
        // The end of the inner dialog enables only its own owner. The main window stays disabled
        // until the outer loop ends too.
        EXPECT_FALSE(::IsWindowEnabled(mainWindow.hWnd()));
        outer.EndDialog(IDOK);
    });
    EXPECT_EQ(innerResult, 5);
    EXPECT_EQ(outerResult, IDOK);
    EXPECT_EQ(CDialog::GetInnermostModal(), nullptr);
    EXPECT_TRUE(::IsWindowEnabled(mainWindow.hWnd()));
}

class EndsAtOnce : public CDialog {
public:
    EndsAtOnce() : CDialog(IDD_FW_FORM) {}
    BOOL OnInitDialog() override {
        // Ends the dialog before its loop has begun. The value must be kept and returned by
        // DoModal, and the dialog still closed.
        EndDialog(3);
        return TRUE;
    }
};

TEST(ModalLoop, DialogEndedWhileInitialisingNeverRunsItsLoop) {
    TestMainWindow mainWindow;
    EndsAtOnce dialog;
    bool hookRan = false;
    EXPECT_EQ(RunModal(dialog, [&](CDialog&) { hookRan = true; }), 3);
    // Handles whatever is still queued, so a hook that was only delayed would be noticed as well.
    PumpPending();
    EXPECT_FALSE(hookRan);
    EXPECT_TRUE(::IsWindowEnabled(mainWindow.hWnd()));
}

class InitialisationThrows : public CDialog {
public:
    InitialisationThrows() : CDialog(IDD_FW_FORM) {}
    BOOL OnInitDialog() override { throw std::runtime_error("half initialised"); }
};

// Shown, the half-made dialog would offer OK on contents it never filled in.
TEST(ModalLoop, DialogWhoseInitialisationThrowsEndsAtOnceWithMinusOne) {
    TestMainWindow mainWindow;
    InitialisationThrows dialog;
    bool hookRan = false;
    // -1 is also the result for a missing template, so a caller sees both as a dialog that could
    // not be opened.
    EXPECT_EQ(RunModal(dialog, [&](CDialog&) { hookRan = true; }), -1);
    PumpPending();
    EXPECT_FALSE(hookRan);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_TRUE(::IsWindowEnabled(mainWindow.hWnd()));
}

TEST(ModalLoop, MissingTemplateGivesMinusOne) {
    TestMainWindow mainWindow;
    CDialog dialog(IDD_FW_MISSING);
    EXPECT_EQ(RunModal(dialog, [](CDialog&) {}), -1);
    EXPECT_TRUE(::IsWindowEnabled(mainWindow.hWnd()));
}

TEST(ModalLoop, ExceptionLeavingTheLoopStillEnablesTheOwnerAndDestroysTheDialog) {
    TestMainWindow mainWindow;
    CDialog dialog(IDD_FW_FORM);
    HWND hWnd = nullptr;
    // Thrown inside the loop by the modal hook itself, which runs in the loop and not below
    // the system's window code.
    const CModalHookScope hook([&](CDialog& running) {
        // The handle is kept because the test needs it after the dialog has let go of its window.
        hWnd = running.m_hWnd;
        throw std::runtime_error("inside the loop");
    });
    EXPECT_THROW(dialog.DoModal(), std::runtime_error);
    EXPECT_TRUE(::IsWindowEnabled(mainWindow.hWnd()));
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_FALSE(dialog.IsModalRunning());
}

TEST(ModalLoop, QuitMessageCancelsTheDialogAndIsPassedOn) {
    CDialog dialog(IDD_FW_FORM);
    EXPECT_EQ(RunModal(dialog, [](CDialog&) { ::PostQuitMessage(4); }), IDCANCEL);
    MSG msg;
    // The modal loop took the quit message, so it has to post it again for the loop outside, with
    // exit code 4 intact. PM_REMOVE also keeps it from ending the loop of a later test.
    ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 4u);
}

}  // namespace
