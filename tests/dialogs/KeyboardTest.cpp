// The pages from the keyboard: each mnemonic reaches its field or presses its button, and
// Tab visits the values of the General page, which can be copied.
#include <gmock/gmock.h>

#include <string>

#include "resources/resource.h"
#include "tests/dialogs/PageHost.h"
#include "tests/dialogs/SamplePages.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalSteps.h"

namespace kxtest {
namespace {

using testing::IsEmpty;

// One key and its target. The page number selects both the first page and the window in which the
// focused control is looked up.
struct MnemonicCase {
    int page;
    wchar_t letter;
    int focused;  // the control that has the focus after the key
};

class Keyboard : public DialogTest {};

TEST_F(Keyboard, EachMnemonicTakesTheFocusToItsField) {
    // One dialog per letter, since the same letter may mean different things on different pages
    // and each run ends its dialog.
    for (const MnemonicCase& c : {
             MnemonicCase{kGeneralPage, L'l', IDC_GENERAL_LOCATION},
             MnemonicCase{kGeneralPage, L'o', IDC_GENERAL_MSDOS_NAME},
             MnemonicCase{kGeneralPage, L'i', IDC_GENERAL_HIDDEN},
             MnemonicCase{kSummaryPage, L'k', IDC_SUMMARY_KEYWORDS},
             MnemonicCase{kSummaryPage, L'b', IDC_SUMMARY_HYPERLINK_BASE},
             MnemonicCase{kStatsPage, L'e', IDC_STATS_EDITING_TIME},
             MnemonicCase{kCustomPage, L'p', IDC_CUSTOM_LIST},
         }) {
        // The letter is narrowed because a wide character would be printed as a number. That is
        // enough for the plain ASCII letters used here.
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", Alt+" << static_cast<char>(c.letter));
        PageHost host;
        FillWithSamples(host);
        host.firstPage = c.page;
        // The order must match the page constants, because c.page is used as the index. A page out
        // of place would make the test look for the control in the wrong window.
        const CWnd* pages[] = {&host.m_general, &host.m_summary, &host.m_stats, &host.m_custom};
        const CWnd& page = *pages[c.page];
        // The focus starts on the tab control, so a mnemonic that does nothing leaves it there and
        // the test fails. Alt stays held until the next step, after the posted character has been
        // handled.
        RunSteps(host, {
                           [&] {
                               ::SetFocus(host.m_tab.m_hWnd);
                               HoldKeys({VK_MENU});
                               PostAltChar(host.m_tab.m_hWnd, c.letter);
                           },
                           [&] {
                               HoldKeys({});
                               EXPECT_EQ(::GetFocus(), host.Control(page, c.focused));
                               // Matters most for Alt+I, which goes to the Hidden box: an ordinary
                               // automatic check box would be toggled by its mnemonic as well as
                               // focused.
                               EXPECT_EQ(host.m_general.IsDlgButtonChecked(IDC_GENERAL_HIDDEN), BST_UNCHECKED)
                                   << "a box that shows the file's state does not toggle";
                               host.EndDialog(IDCANCEL);
                           },
                       });
    }
}

TEST_F(Keyboard, TheDeleteMnemonicDeletesTheSelectedRows) {
    PageHost host;
    FillWithSamples(host);
    host.firstPage = kCustomPage;
    RunSteps(host, {
                       [&] { host.ClickRow(1); },
                       [&] {
                           HoldKeys({VK_MENU});
                           PostAltChar(host.List(), L'd');
                       },
                       [&] {
                           HoldKeys({});
                           // One of the five sample rows is gone, and "Checked by" has moved up
                           // from row 2 to row 1, so it was the clicked row that went.
                           EXPECT_EQ(host.Rows().size(), 4u);
                           EXPECT_EQ(host.Rows()[1][0], L"Checked by");
                           EXPECT_THAT(host.SelectedRows(), IsEmpty());
                           host.EndDialog(IDCANCEL);
                       },
                   });
}

// Posts one Tab in each step, so the focus has moved before it is checked. The keys are posted
// because dialog navigation works on messages taken from the queue.
TEST_F(Keyboard, TabVisitsTheGeneralValuesInReadingOrder) {
    PageHost host;
    FillWithSamples(host);
    RunSteps(host, {
                       [&] {
                           ::SetFocus(host.Control(host.m_general, IDC_GENERAL_FILE_NAME));
                           PostKey(host.Control(host.m_general, IDC_GENERAL_FILE_NAME), VK_TAB);
                       },
                       [&] {
                           EXPECT_EQ(::GetFocus(), host.Control(host.m_general, IDC_GENERAL_FILE_TYPE));
                           // Sent on from wherever the focus is now, so the second Tab continues
                           // from the result of the first.
                           PostKey(::GetFocus(), VK_TAB);
                       },
                       [&] {
                           EXPECT_EQ(::GetFocus(), host.Control(host.m_general, IDC_GENERAL_LOCATION));
                           host.EndDialog(IDCANCEL);
                       },
                   });
}

}  // namespace
}  // namespace kxtest
