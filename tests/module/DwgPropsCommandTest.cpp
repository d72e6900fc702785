// DWGPROPS of the built vorlik.dll, run through the host's command stack as the host runs it,
// on the real host services and framework: what it commits, what it reports, that every host
// text and object goes back, and that the resource source it switches is put back on every
// path, also when an exception passes through the dialog.
#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Dialog.h"
#include "framework/MessageBoxRecorder.h"
#include "framework/ModalHook.h"
#include "framework/ModuleState.h"
#include "korvex/core/CommandStack.h"
#include "korvex/core/Documents.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/HostSeams.h"
#include "resources/resource.h"
#include "tests/module/DwgPropsDialog.h"
#include "tests/support/HostedModuleTest.h"

namespace {

using kxtest::press;
using kxtest::resourcesAreTheModules;
using kxtest::SummaryEdit;
using testing::Contains;
using testing::Not;
using testing::StartsWith;

class DwgPropsCommandTest : public kxtest::HostedModuleTest {
protected:
    DwgPropsCommandTest() : HostedModuleTest({.sample = L"site-plan.dwg"}) {}
    void SetUp() override {
        HostedModuleTest::SetUp();
        // A source of the host's own, which the command must leave as it found it.
        AfxGetModuleState()->m_hCurrentResourceHandle = ::GetModuleHandleW(nullptr);
    }
    void TearDown() override {
        AfxGetModuleState()->m_hCurrentResourceHandle = nullptr;
        HostedModuleTest::TearDown();
    }

    // Runs DWGPROPS; in its dialog, once it has opened, runs inDialog. Returns the calls into
    // the host that the command made.
    std::vector<std::wstring> runCommand(const std::function<void(CDialog&)>& inDialog) {
        korvex::journal::start();
        korvex::journal::clear();
        const CModalHookScope hook([&](CDialog& dialog) {
            ++m_dialogsOpened;
            m_captions.push_back(dialog.GetWindowText());
            EXPECT_TRUE(resourcesAreTheModules());
            inDialog(dialog);
        });
        korvex::CommandStack::instance().find(L"DWGPROPS")->function();
        korvex::journal::stop();
        EXPECT_EQ(::GetModuleHandleW(nullptr), AfxGetModuleState()->m_hCurrentResourceHandle)
            << "the source from before the command";
        return korvex::journal::entries();
    }

    int m_dialogsOpened = 0;
    std::vector<std::wstring> m_captions;
};

TEST_F(DwgPropsCommandTest, OkCommitsTheEditsIntoTheDrawingWithoutAMessage) {
    const CMessageBoxRecorder boxes;
    const std::vector<std::wstring> calls = runCommand([](CDialog& dialog) {
        ::SetWindowTextW(SummaryEdit(dialog, IDC_SUMMARY_TITLE), L"Site plan, revised");
        press(dialog, IDOK);
    });
    EXPECT_THAT(m_captions, testing::ElementsAre(L"plan.dwg Properties"));
    EXPECT_THAT(calls, Contains(StartsWith(L"kxdbPutSummaryInfo(")));
    EXPECT_TRUE(boxes.m_requests.empty());
    EXPECT_EQ(L"Site plan, revised", korvex::Documents::instance().working()->data().summary.title);
}

TEST_F(DwgPropsCommandTest, CancelCommitsNothing) {
    const std::vector<std::wstring> calls = runCommand([](CDialog& dialog) {
        ::SetWindowTextW(SummaryEdit(dialog, IDC_SUMMARY_TITLE), L"Site plan, revised");
        press(dialog, IDCANCEL);
    });
    EXPECT_THAT(calls, Not(Contains(StartsWith(L"kxdbPutSummaryInfo("))));
    EXPECT_THAT(calls, Not(Contains(StartsWith(L"setTitle("))));
    EXPECT_EQ(L"Site plan, north wing", korvex::Documents::instance().working()->data().summary.title);
}

// The message shows once the dialog has gone, from the module's strings, with OK alone and
// the message's own help context.
TEST_F(DwgPropsCommandTest, AFailedCommitShowsItsMessageWhileTheModulesResourcesServe) {
    korvex::seams::failCommit();
    std::vector<AfxMessageBoxRequest> messages;
    bool resourcesDuringMessage = false;
    const AfxMessageBoxPresenter previous = AfxSetMessageBoxPresenter([&](const AfxMessageBoxRequest& request) {
        resourcesDuringMessage = resourcesAreTheModules();
        messages.push_back(request);
        return IDOK;
    });
    runCommand([](CDialog& dialog) {
        ::SetWindowTextW(SummaryEdit(dialog, IDC_SUMMARY_TITLE), L"Site plan, revised");
        press(dialog, IDOK);
    });
    AfxSetMessageBoxPresenter(previous);
    ASSERT_EQ(1u, messages.size());
    const AfxMessageBoxRequest& message = messages[0];
    EXPECT_THAT(message.text, StartsWith(L"The drawing properties could not be written to the drawing."));
    EXPECT_EQ(static_cast<UINT>(MB_OK), message.nType);
    EXPECT_EQ(static_cast<UINT>(IDS_COMMIT_FAILED), message.nHelpContext);
    EXPECT_TRUE(resourcesDuringMessage);
    EXPECT_EQ(L"Site plan, north wing", korvex::Documents::instance().working()->data().summary.title);
}

TEST_F(DwgPropsCommandTest, WithoutSummaryInformationNoDialogOpensAndNothingIsShown) {
    for (const auto failure :
         {korvex::seams::SummaryInfoFailure::refuse, korvex::seams::SummaryInfoFailure::refuseHandingOut}) {
        korvex::seams::failSummaryInfo(failure);
        const CMessageBoxRecorder boxes;
        const std::vector<std::wstring> calls = runCommand([](CDialog& dialog) { press(dialog, IDCANCEL); });
        EXPECT_EQ(0, m_dialogsOpened);
        EXPECT_TRUE(boxes.m_requests.empty());
        EXPECT_THAT(calls, Not(Contains(StartsWith(L"kxedGetVar("))));
    }
}

// An exception out of the dialog's modal loop: the dialog's window goes, the summary
// information is deleted (the account would show it), and the host never sees the exception.
TEST_F(DwgPropsCommandTest, AnExceptionThroughTheDialogLeavesNothingBehind) {
    HWND shown = nullptr;
    EXPECT_NO_THROW(runCommand([&](CDialog& dialog) {
        shown = dialog.m_hWnd;
        throw std::runtime_error("out of the dialog");
    }));
    ASSERT_NE(nullptr, shown);
    EXPECT_FALSE(::IsWindow(shown));
    EXPECT_EQ(nullptr, CDialog::GetInnermostModal());
}

}  // namespace
