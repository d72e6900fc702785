// Data exchange: members to controls when the dialog opens, controls to members on OK, and
// a failed exchange that fails UpdateData and keeps the dialog open.
#include <gmock/gmock.h>

#include <string>

#include "framework/Button.h"
#include "framework/DataExchange.h"
#include "framework/Edit.h"
#include "tests/framework/FrameworkTestIds.h"
#include "tests/support/ModalSteps.h"

namespace {

using kxtest::RunModal;

constexpr UINT kPing = WM_APP + 5;

// A bound control whose own map answers a private message; everything else takes the
// control's ordinary course.
class PingEdit : public CEdit {
public:
    LRESULT OnPing(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam) * 2; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PingEdit, CEdit)
    ON_MESSAGE(kPing, OnPing)
END_MESSAGE_MAP()

class Form : public CDialog {
public:
    Form() : CDialog(IDD_FW_FORM) {}
    std::wstring m_name = L"initial name";
    int m_flag = BST_CHECKED;
    PingEdit m_nameEdit;
    CButton m_press;
    // Binds a control the template does not have, to make the exchange fail.
    bool bindMissing = false;

    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_FW_NAME, m_nameEdit);
        DDX_Control(pDX, IDC_FW_BUTTON, m_press);
        if (bindMissing) {
            DDX_Text(pDX, 999, m_name);
        }
        DDX_Text(pDX, IDC_FW_NAME, m_name);
        DDX_Check(pDX, IDC_FW_FLAG, m_flag);
    }
};

TEST(DataExchange, LoadsTheControlsAndSavesThemBackOnOk) {
    Form form;
    const INT_PTR result = RunModal(form, [&](CDialog&) {
        EXPECT_EQ(form.GetDlgItemText(IDC_FW_NAME), L"initial name");
        EXPECT_EQ(form.IsDlgButtonChecked(IDC_FW_FLAG), static_cast<UINT>(BST_CHECKED));
        form.SetDlgItemText(IDC_FW_NAME, L"typed by the user");
        form.CheckDlgButton(IDC_FW_FLAG, BST_UNCHECKED);
        form.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(form.m_name, L"typed by the user");
    EXPECT_EQ(form.m_flag, BST_UNCHECKED);
}

TEST(DataExchange, BoundControlIsSubclassedUntilItsWindowGoes) {
    Form form;
    HWND pressButton = nullptr;
    RunModal(form, [&](CDialog&) {
        pressButton = ::GetDlgItem(form.m_hWnd, IDC_FW_BUTTON);
        EXPECT_EQ(form.m_press.m_hWnd, pressButton);
        EXPECT_EQ(form.GetDlgItem(IDC_FW_BUTTON), &form.m_press);
        EXPECT_EQ(form.m_nameEdit.SendMessage(kPing, 21), 42);
        // Messages the map does not handle still reach the control itself.
        form.m_nameEdit.SetWindowText(L"abc");
        EXPECT_EQ(form.m_nameEdit.GetWindowText(), L"abc");
        // A second exchange finds the controls bound already.
        EXPECT_TRUE(form.UpdateData(TRUE));
        form.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(form.m_press.m_hWnd, nullptr);
    EXPECT_EQ(form.m_nameEdit.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(pressButton), nullptr);
}

TEST(DataExchange, FailedExchangeFailsUpdateDataAndKeepsTheDialogOpen) {
    Form form;
    const INT_PTR result = RunModal(form, [&](CDialog&) {
        form.bindMissing = true;
        form.SetDlgItemText(IDC_FW_NAME, L"not taken");
        EXPECT_FALSE(form.UpdateData(TRUE));
        // OK cannot close the dialog, so the Cancel behind it does.
        form.PostMessage(WM_COMMAND, IDOK, 0);
        form.PostMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(result, IDCANCEL);
    // Nothing after the failed step was exchanged.
    EXPECT_EQ(form.m_name, L"initial name");
}

TEST(DataExchange, CheckStateOutsideTheButtonStatesFailsTheLoad) {
    Form form;
    form.m_flag = 7;
    RunModal(form, [&](CDialog&) {
        EXPECT_FALSE(form.UpdateData(FALSE));
        form.m_flag = BST_CHECKED;
        EXPECT_TRUE(form.UpdateData(FALSE));
        EXPECT_EQ(form.IsDlgButtonChecked(IDC_FW_FLAG), static_cast<UINT>(BST_CHECKED));
        form.EndDialog(IDCANCEL);
    });
}

TEST(DataExchange, ControlBoundToAnotherWindowFailsTheBinding) {
    CDialog other(IDD_FW_FORM);
    ASSERT_TRUE(other.Create(IDD_FW_FORM));
    Form form;
    ASSERT_TRUE(form.m_press.SubclassDlgItem(IDC_FW_BUTTON, &other));
    RunModal(form, [&](CDialog&) {
        EXPECT_FALSE(form.UpdateData(FALSE));
        form.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(form.m_press.m_hWnd, ::GetDlgItem(other.m_hWnd, IDC_FW_BUTTON));
}

}  // namespace
