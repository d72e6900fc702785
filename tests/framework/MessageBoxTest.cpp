// Message boxes go to the installed presenter with their owner, title, text and type.
#include <gmock/gmock.h>

#include "framework/MessageBoxRecorder.h"
#include "tests/framework/FrameworkTestIds.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TestMainWindow.h"

namespace {

using kxtest::RunModal;
using kxtest::TestMainWindow;

// Installs a CMessageBoxRecorder, calls AfxMessageBox and then reads back the request that reached
// the recorder. The owner is the main window or, inside a modal loop, the running dialog.
// Recorders nest, so the last test checks which of two gets each message.
TEST(MessageBoxPresenter, StringNumberGivesTextAndHelpContextAndTheMainWindowOwnsIt) {
    TestMainWindow mainWindow;
    CMessageBoxRecorder recorder(IDCANCEL);
    EXPECT_EQ(AfxMessageBox(IDS_FW_EXE_ONLY, MB_OKCANCEL | MB_ICONWARNING), IDCANCEL);
    // Text given directly has no string number, so the help context is 0, and the type left out
    // becomes MB_OK.
    EXPECT_EQ(AfxMessageBox(L"literal text"), IDCANCEL);
    ASSERT_EQ(recorder.m_requests.size(), 2u);
    const AfxMessageBoxRequest& byNumber = recorder.m_requests[0];
    EXPECT_EQ(byNumber.hWndOwner, mainWindow.hWnd());
    EXPECT_EQ(byNumber.title, L"Window Test");  // the application's name, as the test main gives it
    EXPECT_EQ(byNumber.text, L"only in the program");
    EXPECT_EQ(byNumber.nType, static_cast<UINT>(MB_OKCANCEL | MB_ICONWARNING));
    EXPECT_EQ(byNumber.nHelpContext, static_cast<UINT>(IDS_FW_EXE_ONLY));
    EXPECT_EQ(recorder.m_requests[1].text, L"literal text");
    EXPECT_EQ(recorder.m_requests[1].nType, static_cast<UINT>(MB_OK));
    EXPECT_EQ(recorder.m_requests[1].nHelpContext, 0u);
}

TEST(MessageBoxPresenter, InsideAModalDialogTheDialogOwnsIt) {
    TestMainWindow mainWindow;
    CMessageBoxRecorder recorder;
    CDialog dialog(IDD_FW_FORM);
    HWND dialogWindow = nullptr;
    RunModal(dialog, [&](CDialog& running) {
        dialogWindow = running.m_hWnd;
        // A string number that is not found still makes a request, with empty text. The explicit
        // 12 is used as help context in place of the string number.
        AfxMessageBox(IDS_FW_MISSING, MB_OK, 12);
        running.EndDialog(IDOK);
    });
    ASSERT_EQ(recorder.m_requests.size(), 1u);
    EXPECT_EQ(recorder.m_requests[0].hWndOwner, dialogWindow);
    EXPECT_EQ(recorder.m_requests[0].text, L"");
    EXPECT_EQ(recorder.m_requests[0].nHelpContext, 12u);
}

TEST(MessageBoxPresenter, RecorderPutsThePreviousPresenterBack) {
    CMessageBoxRecorder outer;
    {
        // The inner recorder must end before the outer one is used again, hence the block of its
        // own.
        CMessageBoxRecorder inner;
        AfxMessageBox(L"to the inner one");
        EXPECT_EQ(inner.m_requests.size(), 1u);
    }
    AfxMessageBox(L"to the outer one");
    // A count of one also shows that the inner message did not reach the outer recorder.
    ASSERT_EQ(outer.m_requests.size(), 1u);
    EXPECT_EQ(outer.m_requests[0].text, L"to the outer one");
}

}  // namespace
