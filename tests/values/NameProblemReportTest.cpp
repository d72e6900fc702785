/*
 * Checks ReportNameProblem by what reaches the host's dialog recorder. The fixture keeps a hidden
 * main window and a recorder alive for each test, and Shown() turns the recorded requests into
 * plain values that can be compared as a whole list. The tests cover the refused results, the
 * accepted one, a thread without a main window, and a resource library whose strings are altered.
 */
#include "values/NameProblemReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/WinThread.h"
#include "host/KxUiTaskDialogRecorder.h"
#include "tests/support/TestMainWindow.h"
#include "tests/values/CurrentResourceLibrary.h"

namespace vorlik {
namespace {

// The empty and unsupported cases share this title and text; a duplicate shares the title but
// shows the taken name as its text.
const std::wstring kTitle = L"Custom Property Name";
const std::wstring kText =
    L"Enter a property name. A name cannot be empty and cannot contain control characters, invisible characters "
    L"(such as zero-width spaces) or any of these characters:\n< > / \\ \" : ; ? * | = `";

// One task dialog as the host's dialog framework was asked for it.
struct ShownDialog {
    KxStandardTaskDialogKind kind;
    std::wstring title;
    std::wstring text;  // the second text: the message, or the name already taken
    HWND owner;

    bool operator==(const ShownDialog&) const = default;
};

// The task dialogs go through the host's dialog framework to its recorder; the owner is a
// real, hidden top-level window that the framework's thread object has as its main window.
class NameProblemReport : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test compares owners against a
    // null window handle.
    void SetUp() override { ASSERT_NE(m_mainWindow.hWnd(), nullptr); }

    // Copies the compared fields in the order shown, so one comparison covers the number of
    // dialogs, their order and their contents.
    std::vector<ShownDialog> Shown() const {
        std::vector<ShownDialog> shown;
        for (const KxStandardTaskDialogRequest& request : m_recorder.shown) {
            shown.push_back({request.kind, request.title, request.text, request.owner});
        }
        return shown;
    }

    kxtest::TestMainWindow m_mainWindow{kxtest::TestMainWindow::Visibility::kHidden};
    KxUiTaskDialogRecorder m_recorder;
};

TEST_F(NameProblemReport, EachFailureOpensItsTaskDialogOwnedByTheMainWindow) {
    // The name passed here must not turn up in the dialog: both of these results expect kText
    // instead.
    ReportNameProblem(CustomNameCheck::kNameEmpty, L"ignored");
    ReportNameProblem(CustomNameCheck::kNameUnsupportedCharacters, L"ignored");
    ReportNameProblem(CustomNameCheck::kNameDuplicate, L"Client");
    const HWND mainWindow = m_mainWindow.hWnd();
    EXPECT_EQ((std::vector<ShownDialog>{
                  {KxStandardTaskDialogKind::EmptyName, kTitle, kText, mainWindow},
                  {KxStandardTaskDialogKind::UnsupportedCharacters, kTitle, kText, mainWindow},
                  {KxStandardTaskDialogKind::DuplicateName, kTitle, L"Client", mainWindow},
              }),
              Shown());
}

TEST_F(NameProblemReport, AnAcceptedNameShowsNothing) {
    ReportNameProblem(CustomNameCheck::kNameOk, L"Client");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(NameProblemReport, WithoutAMainWindowTheDialogHasNoOwner) {
    // The window itself still exists, so a null owner can come only from the thread's cleared
    // pointer.
    AfxGetThread()->m_pMainWnd = nullptr;
    ReportNameProblem(CustomNameCheck::kNameDuplicate, L"Client");
    ASSERT_EQ(1u, Shown().size());
    EXPECT_EQ(nullptr, Shown()[0].owner);
}

TEST_F(NameProblemReport, MissingStringsAreShownAsEmptyTexts) {
    // Stays in scope to the end of the test, so both reports run while it exists.
    const kxtest::CurrentResourceLibrary altered(kxtest::kAlteredStrings);
    ASSERT_TRUE(altered.loaded());
    ReportNameProblem(CustomNameCheck::kNameEmpty, L"");
    ReportNameProblem(CustomNameCheck::kNameDuplicate, L"Client");
    const HWND mainWindow = m_mainWindow.hWnd();
    EXPECT_EQ((std::vector<ShownDialog>{
                  {KxStandardTaskDialogKind::EmptyName, L"", L"", mainWindow},
                  {KxStandardTaskDialogKind::DuplicateName, L"", L"Client", mainWindow},
              }),
              Shown());
}

}  // namespace
}  // namespace vorlik
