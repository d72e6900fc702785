// The Add Custom Property dialog, opened from the Custom page's Add button: the name checks on
// Enter, on entering the value field and on OK, Cancel that checks nothing, and the new row.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/AddCustomProperty.h"
#include "framework/ModuleState.h"
#include "korvex/core/HostJournal.h"
#include "resources/resource.h"
#include "tests/dialogs/PageHost.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/MouseInput.h"
#include "framework/WindowText.h"

namespace kxtest {
namespace {

using testing::IsEmpty;

using Rows = std::vector<std::array<std::wstring, 2>>;

// The refused cases below repeat these names, some in other letter case, so a changed name here
// changes which of them count as duplicates.
const Rows kRows = {{L"Client", L"Harbour Works"}, {L"Project", L"Pier 4"}, {L"Checked by", L"M. Ortega"}};

// Tells NextDialogSteps which dialog its steps are meant for, by run-time class, so that they do
// not run on the page host.
bool IsAddDialog(CDialog& dialog) {
    return dialog.IsKindOf(RUNTIME_CLASS(vorlik::CAddCustomProperty));
}

// The Add dialog, while it runs.
vorlik::CAddCustomProperty& AddDialog() {
    // The cast is unchecked, so this may be called only from steps that run while the Add dialog
    // is the innermost modal one.
    return *static_cast<vorlik::CAddCustomProperty*>(CDialog::GetInnermostModal());
}

HWND AddControl(int id) {
    return ::GetDlgItem(AddDialog().m_hWnd, id);
}

// Counts the host's name validations in the journal since it was last cleared. The opening
// parenthesis in the prefix keeps a longer function name with the same beginning out of the count.
int NameChecks() {
    int checks = 0;
    for (const std::wstring& entry : korvex::journal::entries()) {
        checks += entry.starts_with(L"kxdbValidateCustomSummaryInfoKey(") ? 1 : 0;
    }
    return checks;
}

// Reads the rules text from the resources, so the tests follow its wording. A string that cannot
// be loaded leaves the zeroed buffer, and so an empty result, which the caller has to rule out.
std::wstring NameRules() {
    wchar_t text[512] = {};
    ::LoadStringW(AfxGetResourceHandle(), IDS_NAME_ERROR_TEXT, text, 512);
    return text;
}

class AddProperty : public DialogTest {
protected:
    void SetUp() override { korvex::journal::start(); }
    void TearDown() override { korvex::journal::stop(); }

    // Runs the Custom page with rows 0 and 2 selected and presses Add; `add` drives the Add
    // dialog, `after` runs on the page once the Add dialog has closed.
    void RunAdd(std::vector<std::function<void()>> add, const std::function<void(PageHost&)>& after) {
        // Tests call RunAdd several times in a loop, so the journal and the recorded dialogs are
        // emptied first; otherwise the counts and reports of one case would run on into the next.
        korvex::journal::clear();
        m_recorder.shown.clear();
        PageHost host;
        host.rows = kRows;
        host.firstPage = kCustomPage;
        // Set up before the page runs, since the click in the page's first step is what opens the
        // Add dialog.
        NextDialogSteps addSteps(&IsAddDialog, std::move(add));
        RunSteps(host, {
                           [&] {
                               host.ClickRow(0);
                               host.ClickRow(2, true);
                               PostClick(host.AddButton());
                           },
                           [&] {
                               // The expectations inside the Add steps prove nothing if the dialog
                               // never opened, so this makes sure that the steps were run.
                               EXPECT_TRUE(addSteps.ran());
                               after(host);
                               host.EndDialog(IDOK);
                           },
                       });
    }

    // The page after an Add that changed nothing.
    void ExpectUnchanged(const PageHost& host) {
        EXPECT_EQ(host.Rows(), kRows);
        EXPECT_THAT(host.SelectedRows(), IsEmpty()) << "the selection is cleared all the same";
        EXPECT_FALSE(::IsWindowEnabled(host.DeleteButton()));
        // The page records the name of an accepted property here; it stays empty when the dialog
        // was cancelled.
        EXPECT_EQ(host.m_custom.m_addedName, L"");
    }
};

// One accepted input with the way it is confirmed, the name as it should be stored, and the number
// of host name checks this way takes.
struct AcceptedCase {
    const char* what;
    std::wstring name;
    std::wstring value;
    bool enterInName;  // else Tab into the value field and Enter there
    std::wstring storedName;
    int nameChecks;
};

// "  Phase  " with the value " two " becomes the row {"Phase", " two "}: the name is trimmed, the
// value is not. Going through the value field takes three name checks and Enter in the name two,
// as entering the value field is a check of its own.
TEST_F(AddProperty, OkAppendsTheTrimmedNameAndTheValueAsTypedAndClearsTheSelection) {
    for (const AcceptedCase& c : {
             AcceptedCase{"spaces at both ends", L"  Phase  ", L" two ", false, L"Phase", 3},
             AcceptedCase{"an empty value, Enter in the name", L"Sheet", L"", true, L"Sheet", 2},
         }) {
        SCOPED_TRACE(c.what);
        RunAdd({
                   [&] {
                       vorlik::CAddCustomProperty& add = AddDialog();
                       // Pins the class name, dialog name and help prefix that the dialog reports,
                       // so that a renamed class or a changed string shows up here.
                       EXPECT_STREQ(add.GetRuntimeClass()->m_lpszClassName, L"CAddCustomProperty");
                       EXPECT_EQ(add.GetDialogName(), L"PropertiesDialog_CustomTab");
                       EXPECT_EQ(add.GetContextHelpPrefix(), L"PROP");
                       EXPECT_EQ(::GetFocus(), AddControl(IDC_ADD_NAME)) << "the name comes first";
                       PostText(AddControl(IDC_ADD_NAME), c.name);
                       PostKey(AddControl(IDC_ADD_NAME), c.enterInName ? VK_RETURN : VK_TAB);
                   },
                   [&] {
                       // Enter in the name has already confirmed the dialog, so this step has
                       // nothing left to type and must not look for its controls.
                       if (c.enterInName) {
                           return;
                       }
                       // The focus gets here only if the name passed the check on entering the
                       // field; a refused name would have sent it back.
                       EXPECT_EQ(::GetFocus(), AddControl(IDC_ADD_VALUE));
                       PostText(AddControl(IDC_ADD_VALUE), c.value);
                       PostKey(AddControl(IDC_ADD_VALUE), VK_RETURN);
                   },
               },
               [&](PageHost& host) {
                   // The new row is expected last, after the three existing ones, which keep their
                   // order.
                   Rows expected = kRows;
                   expected.push_back({c.storedName, c.value});
                   EXPECT_EQ(host.Rows(), expected);
                   EXPECT_EQ(host.m_custom.m_addedName, c.storedName);
                   EXPECT_EQ(host.m_custom.m_addedValue, c.value);
                   EXPECT_THAT(host.SelectedRows(), IsEmpty());
                   EXPECT_FALSE(::IsWindowEnabled(host.DeleteButton()));
                   EXPECT_THAT(ShownDialogs(), IsEmpty());
                   EXPECT_EQ(NameChecks(), c.nameChecks);
               });
    }
}

TEST_F(AddProperty, CancelAndEscapeCloseAtOnceWhateverTheName) {
    for (const bool escape : {false, true}) {
        // An empty name, one that a row already has and one with an unsupported character: each
        // would be refused on OK. The list holds string literals, and each is converted to a
        // std::wstring as the loop reaches it.
        for (const std::wstring name : {L"", L"client", L"a<b"}) {
            SCOPED_TRACE((escape ? "Escape, name " : "Cancel, name ") + testing::PrintToString(name));
            RunAdd({[&] {
                       PostText(AddControl(IDC_ADD_NAME), name);
                       if (escape) {
                           PostKey(AddControl(IDC_ADD_NAME), VK_ESCAPE);
                       } else {
                           PostClick(AddControl(IDCANCEL));
                       }
                   }},
                   [&](PageHost& host) {
                       ExpectUnchanged(host);
                       EXPECT_THAT(ShownDialogs(), IsEmpty());
                       // Not one host check may happen on the way out, even though the focus
                       // leaves the name field when Cancel is clicked.
                       EXPECT_EQ(NameChecks(), 0);
                   });
        }
    }
}

struct RefusedCase {
    const char* what;
    // Typed exactly as given, spaces included; the field must still hold it after the refusal.
    std::wstring name;
    // How the user tries to go on: "Enter" in the name field, "Enter on Cancel", "OK"
    // clicked, "Tab" or "click" into the value field.
    std::string how;
    // The expected report. For an empty or unsupported name its text is the rules from the
    // resources; for a duplicate it is the typed name after trimming, in the letter case typed, so
    // " CLIENT " is reported as "CLIENT" and not as the row's "Client".
    Shown shown;
};

TEST_F(AddProperty, ARefusedNameIsReportedOnceAndTheFocusGoesBackToItWithItsTextSelected) {
    const std::wstring rules = NameRules();
    // Stops here if the rules could not be loaded, since an empty expected text would make the
    // comparisons below meaningless.
    ASSERT_FALSE(rules.empty());
    const auto empty = KxStandardTaskDialogKind::EmptyName;
    const auto duplicate = KxStandardTaskDialogKind::DuplicateName;
    const auto unsupported = KxStandardTaskDialogKind::UnsupportedCharacters;
    const std::vector<RefusedCase> cases = {
        {"empty", L"", "Enter", {empty, rules}},
        {"white space only", L"   ", "Enter", {empty, rules}},
        {"empty, Enter while Cancel has the focus", L"", "Enter on Cancel", {empty, rules}},
        {"empty, OK clicked", L"", "OK", {empty, rules}},
        {"unsupported characters", L"a<b", "Enter", {unsupported, rules}},
        // Invisible characters, which trimming keeps: each name would look like another.
        {"a zero-width space alone", L"\u200B", "OK", {unsupported, rules}},
        {"a row's name, a zero-width space after it", L"Client\u200B", "OK", {unsupported, rules}},
        {"a row's name, a byte order mark before it", L"\uFEFFClient", "OK", {unsupported, rules}},
        {"a row's name in other case", L" CLIENT ", "Tab", {duplicate, L"CLIENT"}},
        {"a row's name, the value field clicked", L"checked by", "click", {duplicate, L"checked by"}},
        {"a row's name, Enter", L"Project", "Enter", {duplicate, L"Project"}},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        RunAdd({
                   [&] {
                       PostText(AddControl(IDC_ADD_NAME), c.name);
                       if (c.how == "Enter") {
                           PostKey(AddControl(IDC_ADD_NAME), VK_RETURN);
                       } else if (c.how == "Enter on Cancel") {
                           // Shift stays held until the next step releases it, so that the Tab is
                           // still seen as Shift+Tab when it is handled.
                           HoldKeys({VK_SHIFT});
                           PostKey(AddControl(IDC_ADD_NAME), VK_TAB);  // back round to Cancel
                       } else if (c.how == "OK") {
                           PostClick(AddControl(IDOK));
                       } else if (c.how == "Tab") {
                           PostKey(AddControl(IDC_ADD_NAME), VK_TAB);
                       } else {
                           // Any other spelling of `how` ends up here as well, so a new case has
                           // to use one of the listed words exactly.
                           PostClick(AddControl(IDC_ADD_VALUE));
                       }
                   },
                   [&] {
                       // Releases Shift before anything else is sent, or the Enter and the typed
                       // text that follow would arrive with it held.
                       HoldKeys({});
                       if (c.how != "Enter on Cancel") {
                           return;
                       }
                       EXPECT_EQ(::GetFocus(), AddControl(IDCANCEL));
                       EXPECT_THAT(ShownDialogs(), IsEmpty()) << "leaving the name for Cancel checks nothing";
                       // Enter is taken as OK even with the focus on Cancel: the empty name is
                       // expected to be refused, not the dialog closed.
                       PostKey(AddControl(IDCANCEL), VK_RETURN);
                   },
                   [&] {
                       EXPECT_TRUE(AddDialog().IsModalRunning());
                       EXPECT_EQ(::GetFocus(), AddControl(IDC_ADD_NAME));
                       // Compares the whole list, so a second report for the same attempt, for
                       // instance from the change of focus on top of the click, fails the case.
                       EXPECT_EQ(ShownDialogs(), std::vector<Shown>{c.shown});
                       EXPECT_EQ(AfxGetWindowText(AddControl(IDC_ADD_NAME)), c.name) << "the field is left to mend";
                       // Starts at -1, which no selection expected here has, so values left unset
                       // cannot pass. For " CLIENT " the selection runs from 0 to 8, both spaces
                       // included; for an empty name both ends are 0.
                       int start = -1;
                       int end = -1;
                       AddDialog().m_nameEdit.GetSel(start, end);
                       EXPECT_EQ(start, 0);
                       EXPECT_EQ(end, static_cast<int>(c.name.size())) << "the whole name is selected";
                       PostText(AddControl(IDC_ADD_NAME), L"Mended");
                   },
                   [&] {
                       EXPECT_EQ(AfxGetWindowText(AddControl(IDC_ADD_NAME)), L"Mended") << "typing replaced it";
                       // Ended directly, without the Cancel button, so "Mended" is never confirmed
                       // and the page must come out unchanged.
                       AddDialog().EndDialog(IDCANCEL);
                   },
               },
               [&](PageHost& host) { ExpectUnchanged(host); });
    }
}

// The duplicate check has to go by the rows the list holds now, not by those the page opened with.
// RunAdd is not used because a row must be deleted before Add is pressed.
TEST_F(AddProperty, ANameDeletedAMomentAgoCanBeAddedAgain) {
    PageHost host;
    host.rows = kRows;
    host.firstPage = kCustomPage;
    NextDialogSteps addSteps(&IsAddDialog, {[&] {
        PostText(AddControl(IDC_ADD_NAME), L"client");
        PostClick(AddControl(IDOK));
    }});
    RunSteps(host, {
                       [&] {
                           host.ClickRow(0);
                           PostClick(host.DeleteButton());
                       },
                       [&] { PostClick(host.AddButton()); },
                       [&] {
                           // "Client" is gone from the front and "client" stands at the end with
                           // an empty value, as nothing was typed into the value field.
                           EXPECT_EQ(host.Rows(), (Rows{kRows[1], kRows[2], {L"client", L""}}));
                           EXPECT_THAT(ShownDialogs(), IsEmpty());
                           host.EndDialog(IDOK);
                       },
                   });
}

}  // namespace
}  // namespace kxtest
