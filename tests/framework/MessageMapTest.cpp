// Message maps: derived entries override base entries, an empty map chains straight to its
// base, and handled messages return their results through the dialog procedure.
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Dialog.h"
#include "framework/Edit.h"
#include "tests/framework/FrameworkTestIds.h"

namespace {

using testing::ElementsAre;

// Sends messages to small dialogs whose maps override, inherit, preview or throw, and checks which
// handlers ran and what came back. The forms all derive from BaseForm and write to its calls
// vector, so the order of its strings shows the order of handling. Click and Notify use
// SendMessage, which returns after the handling is done, so the log can be read straight
// afterwards. The forms are created modeless and need no message loop.
constexpr UINT kPrivateMessage = 0x8401;
// The system picks this number at run time, so it cannot be constexpr and has a map macro of its
// own.
const UINT kRegisteredMessage = ::RegisterWindowMessageW(L"KxAfx.Test.Registered");

class BaseForm : public CDialog {
public:
    BaseForm() : CDialog(IDD_FW_FORM) {}
    std::vector<std::string> calls;

protected:
    void OnPress() { calls.push_back("base press"); }
    // Returning wParam + 1 shows in one number that the parameter arrived and the result got back:
    // 41 gives 42.
    LRESULT OnPrivate(WPARAM wParam, LPARAM) {
        calls.push_back("base private");
        return static_cast<LRESULT>(wParam) + 1;
    }
    LRESULT OnRegistered(WPARAM, LPARAM) {
        calls.push_back("registered");
        return 77;
    }
    // The answer goes back through pResult, not as a return value. A sender sees 1 only if this
    // handler ran, as an unhandled notification gives 0.
    void OnBeginEdit(NMHDR*, LRESULT* pResult) {
        calls.push_back("notify");
        *pResult = 1;
    }
    void OnShowWindow(BOOL bShow, UINT nStatus) {
        calls.push_back(bShow ? "shown" : "hidden");
        // Passes the message on to the base class, so that handling it here does not cut off the
        // default processing.
        CDialog::OnShowWindow(bShow, nStatus);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseForm, CDialog)
    ON_COMMAND(IDC_FW_BUTTON, OnPress)
    ON_MESSAGE(kPrivateMessage, OnPrivate)
    ON_REGISTERED_MESSAGE(kRegisteredMessage, OnRegistered)
    ON_NOTIFY(LVN_BEGINLABELEDITW, IDC_FW_NAME, OnBeginEdit)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

class DerivedForm : public BaseForm {
protected:
    void OnPress() { calls.push_back("derived press"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedForm, BaseForm)
    ON_BN_CLICKED(IDC_FW_BUTTON, OnPress)
END_MESSAGE_MAP()

class EmptyMapForm : public BaseForm {
    DECLARE_MESSAGE_MAP()
};

// Even without entries the map matters: the lookup passes through it to BaseForm's map.
BEGIN_MESSAGE_MAP(EmptyMapForm, BaseForm)
END_MESSAGE_MAP()

class ThrowingForm : public BaseForm {
protected:
    void OnPress() { throw std::runtime_error("handler failed"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ThrowingForm, BaseForm)
    ON_BN_CLICKED(IDC_FW_BUTTON, OnPress)
END_MESSAGE_MAP()

// Previews in a middle class: a derived handler does not hide them.
class WatchingForm : public BaseForm {
protected:
    void OnAnyCommand(WPARAM wParam, LPARAM) { calls.push_back("saw " + std::to_string(LOWORD(wParam))); }
    bool OnPrivateFirst(WPARAM wParam, LPARAM, LRESULT* pResult) {
        if (wParam != 7) {
            return false;
        }
        calls.push_back("took private");
        *pResult = 99;
        return true;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(WatchingForm, BaseForm)
    ON_PREVIEW_MESSAGE(WM_COMMAND, OnAnyCommand)
    ON_PREVIEW_MESSAGE_EX(kPrivateMessage, OnPrivateFirst)
END_MESSAGE_MAP()

class WatchedForm : public WatchingForm {
protected:
    void OnPress() { calls.push_back("derived press"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(WatchedForm, WatchingForm)
    ON_BN_CLICKED(IDC_FW_BUTTON, OnPress)
END_MESSAGE_MAP()

class WatchedEdit : public CEdit {
public:
    std::vector<std::wstring> seen;

protected:
    // The pointer belongs to the sender of WM_SETTEXT, so the text is copied while the message is
    // being handled.
    void OnSetTextPreview(WPARAM, LPARAM lParam) { seen.emplace_back(reinterpret_cast<const wchar_t*>(lParam)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(WatchedEdit, CEdit)
    ON_PREVIEW_MESSAGE(WM_SETTEXT, OnSetTextPreview)
END_MESSAGE_MAP()

LRESULT Click(CDialog& form, UINT code = BN_CLICKED) {
    return form.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FW_BUTTON, code),
                            reinterpret_cast<LPARAM>(::GetDlgItem(form.m_hWnd, IDC_FW_BUTTON)));
}

// The id goes into both the header and wParam, while the window in the header stays the name edit.
// A call with another id therefore tests matching by number.
LRESULT Notify(CDialog& form, UINT_PTR id, UINT code) {
    NMHDR header{::GetDlgItem(form.m_hWnd, IDC_FW_NAME), id, code};
    return form.SendMessage(WM_NOTIFY, id, reinterpret_cast<LPARAM>(&header));
}

TEST(MessageMap, DerivedEntryOverridesTheBaseEntryAndTheRestIsInherited) {
    DerivedForm form;
    ASSERT_TRUE(form.Create(IDD_FW_FORM));
    Click(form);
    EXPECT_EQ(form.SendMessage(kPrivateMessage, 41), 42);
    EXPECT_THAT(form.calls, ElementsAre("derived press", "base private"));
}

TEST(MessageMap, EmptyMapChainsStraightToTheBase) {
    EmptyMapForm form;
    ASSERT_TRUE(form.Create(IDD_FW_FORM));
    Click(form);
    EXPECT_EQ(form.SendMessage(kPrivateMessage, 1), 2);
    EXPECT_EQ(form.SendMessage(kRegisteredMessage), 77);
    EXPECT_THAT(form.calls, ElementsAre("base press", "base private", "registered"));
}

TEST(MessageMap, CommandEntriesMatchOnlyTheirIdAndCode) {
    BaseForm form;
    ASSERT_TRUE(form.Create(IDD_FW_FORM));
    // The first message has the right id with the wrong code, the second the right code with the
    // wrong id. Neither may reach OnPress.
    Click(form, BN_SETFOCUS);
    form.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FW_FLAG, BN_CLICKED), 0);
    EXPECT_TRUE(form.calls.empty());
    // An accelerator (code 1, no control window) is a command too.
    form.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FW_BUTTON, 1), 0);
    EXPECT_THAT(form.calls, ElementsAre("base press"));
}

TEST(MessageMap, NotificationResultReachesTheSender) {
    BaseForm form;
    ASSERT_TRUE(form.Create(IDD_FW_FORM));
    EXPECT_EQ(Notify(form, IDC_FW_NAME, static_cast<UINT>(LVN_BEGINLABELEDITW)), 1);
    // Again one part differs at a time, first the code and then the id, and both give 0 without a
    // log entry.
    EXPECT_EQ(Notify(form, IDC_FW_NAME, static_cast<UINT>(LVN_ENDLABELEDITW)), 0);
    EXPECT_EQ(Notify(form, IDC_FW_FLAG, static_cast<UINT>(LVN_BEGINLABELEDITW)), 0);
    EXPECT_THAT(form.calls, ElementsAre("notify"));
}

TEST(MessageMap, WindowMessageHandlerRunsAndTheDefaultStillHappens) {
    BaseForm form;
    ASSERT_TRUE(form.Create(IDD_FW_FORM));
    form.ShowWindow(SW_SHOWNOACTIVATE);
    EXPECT_TRUE(form.IsWindowVisible());
    form.ShowWindow(SW_HIDE);
    EXPECT_FALSE(form.IsWindowVisible());
    EXPECT_THAT(form.calls, ElementsAre("shown", "hidden"));
}

TEST(MessageMap, PreviewSeesEveryMatchingMessageBeforeItsHandlerAndPassesItOn) {
    WatchedForm form;
    ASSERT_TRUE(form.Create(IDD_FW_FORM));
    form.calls.clear();  // the name edit's own notifications as it was made
    Click(form);
    // A command nobody handles is seen as well, whatever its control.
    EXPECT_EQ(form.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FW_FLAG, BN_CLICKED), 0), 0);
    // The numbers are the control ids from the low word of wParam: 203 is the button pressed by
    // Click, 202 the flag. No handler's text follows "saw 202", as the flag has no command entry.
    EXPECT_THAT(form.calls, ElementsAre("saw 203", "derived press", "saw 202"));
}

TEST(MessageMap, PreviewThatTakesAMessageEndsItsHandling) {
    WatchedForm form;
    ASSERT_TRUE(form.Create(IDD_FW_FORM));
    form.calls.clear();
    EXPECT_EQ(form.SendMessage(kPrivateMessage, 7), 99);
    EXPECT_EQ(form.SendMessage(kPrivateMessage, 8), 9);
    EXPECT_THAT(form.calls, ElementsAre("took private", "base private"));
}

TEST(MessageMap, PreviewOfAControlLeavesItsDefaultProcessing) {
    BaseForm form;
    ASSERT_TRUE(form.Create(IDD_FW_FORM));
    WatchedEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD, RECT{0, 0, 80, 20}, &form, 900));
    edit.SetWindowText(L"kept");
    // The preview only looks on, so the edit's own WM_SETTEXT processing must still have stored
    // the text.
    EXPECT_EQ(edit.GetWindowText(), L"kept");
    EXPECT_THAT(edit.seen, ElementsAre(L"kept"));
}

TEST(MessageMap, ExceptionInAHandlerStopsAtTheDialogProcedure) {
    ThrowingForm form;
    ASSERT_TRUE(form.Create(IDD_FW_FORM));
    Click(form);
    // The exception did not come out of Click, and the form still answers the next message: 9
    // gives 10.
    EXPECT_EQ(form.SendMessage(kPrivateMessage, 9), 10);
    EXPECT_TRUE(form.IsWindow());
}

TEST(MessageMap, ObjectIsDetachedWhenItsWindowIsDestroyed) {
    BaseForm form;
    ASSERT_TRUE(form.Create(IDD_FW_FORM));
    // DestroyWindow clears m_hWnd, so the old handle is kept to show that it no longer leads to
    // the object.
    const HWND hWnd = form.m_hWnd;
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), &form);
    EXPECT_TRUE(form.DestroyWindow());
    EXPECT_EQ(form.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

TEST(RuntimeClass, KnowsItsNameAndBases) {
    DerivedForm form;
    EXPECT_TRUE(form.IsKindOf(RUNTIME_CLASS(CDialog)));
    EXPECT_TRUE(form.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_FALSE(CWnd().IsKindOf(RUNTIME_CLASS(CDialog)));
    // DerivedForm declares no runtime class of its own, so the nearest one above it, CDialog, is
    // reported.
    EXPECT_STREQ(form.GetRuntimeClass()->m_lpszClassName, L"CDialog");
    EXPECT_STREQ(RUNTIME_CLASS(CDialog)->GetBaseClass()->m_lpszClassName, L"CWnd");
}

}  // namespace
