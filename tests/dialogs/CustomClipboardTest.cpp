// The Custom page's rows through the clipboard: Ctrl+C (Ctrl+Insert) copies the selected rows
// as lines of tab-separated text, Ctrl+A selects them all, Ctrl+V (Shift+Insert) takes such
// lines back, updating the rows whose names they give and appending the others, and reports
// the lines it refused.
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/dialogs/PageHost.h"
#include "tests/support/Clipboard.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalSteps.h"

namespace kxtest {
namespace {

using kxtest::ClipboardText;
using kxtest::HoldKeys;
using kxtest::PostKeyHolding;
using kxtest::PutOnClipboard;
using kxtest::RunSteps;
using testing::ElementsAre;
using testing::IsEmpty;

using Rows = std::vector<std::array<std::wstring, 2>>;

// Besides two plain rows these hold what the text format must cope with: a line break and quotes
// in a value, a tab in a name, an empty value, and characters outside the Latin range.
const Rows kRows = {{L"Client", L"Harbour Works"},
                    {L"Project", L"Pier 4"},
                    {L"Notes", L"two\r\nlines, \"quoted\""},
                    {L"Tab\tin name", L""},
                    {L"\u5099\u8003", L"\u5929\u4e95\u9ad8 2.7 m"}};

struct CopyCase {
    const char* what;
    // The order of the clicks is not the order expected in the copy: for {4, 2} row 2 comes first.
    std::vector<int> clicked;  // rows clicked, the later ones with Ctrl
    int modifier;
    WPARAM key;
    std::wstring copied;
};

TEST_F(DialogTest, CopyPutsTheSelectedRowsOnTheClipboardAsTabSeparatedLines) {
    const std::vector<CopyCase> cases = {
        {"one row, Ctrl+C", {0}, VK_CONTROL, 'C', L"Client\tHarbour Works\r\n"},
        {"rows 4 and 2, Ctrl+Insert, in row order",
         {4, 2},
         VK_CONTROL,
         VK_INSERT,
         L"Notes\t\"two\r\nlines, \"\"quoted\"\"\"\r\n\u5099\u8003\t\u5929\u4e95\u9ad8 2.7 m\r\n"},
        {"a name with a tab, an empty value", {3}, VK_CONTROL, 'C', L"\"Tab\tin name\"\t\r\n"},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A known text put there for each case, so that a copy that did nothing is not mistaken
        // for a success left over from the case before.
        ASSERT_TRUE(PutOnClipboard(L"before"));
        PageHost host;
        host.rows = kRows;
        host.firstPage = kCustomPage;
        RunSteps(host, {[&] {
                            for (std::size_t i = 0; i < c.clicked.size(); ++i) {
                                // The first click selects its row alone; the later ones add to it.
                                host.ClickRow(c.clicked[i], i > 0);
                            }
                            PostKeyHolding(host.List(), {c.modifier}, c.key);
                        },
                        [&] {
                            HoldKeys({});
                            // A text with a tab, line break or quote is put in quotes and its own
                            // quotes are doubled. So the Notes value ends in three quotes: two for
                            // the quote after "quoted" and one that closes the text. An empty
                            // value still gets its tab before the line end.
                            EXPECT_EQ(ClipboardText(), c.copied);
                            EXPECT_EQ(host.Rows(), kRows);
                            host.EndDialog(IDOK);
                        }});
    }
}

TEST_F(DialogTest, CtrlASelectsEveryRowForCopyAndCopyWithNoRowSelectedLeavesTheClipboard) {
    ASSERT_TRUE(PutOnClipboard(L"before"));
    PageHost host;
    host.rows = kRows;
    host.firstPage = kCustomPage;
    RunSteps(host, {[&] {
                        // Focus alone selects no row, which is what the first Ctrl+C needs.
                        host.m_custom.m_propertyList.SetFocus();
                        PostKeyHolding(host.List(), {VK_CONTROL}, 'C');
                    },
                    [&] {
                        EXPECT_EQ(ClipboardText(), L"before");
                        PostKeyHolding(host.List(), {VK_CONTROL}, 'A');
                    },
                    [&] {
                        EXPECT_THAT(host.SelectedRows(), ElementsAre(0, 1, 2, 3, 4));
                        // Selecting by keyboard has to enable Delete just as selecting by mouse
                        // does.
                        EXPECT_TRUE(::IsWindowEnabled(host.DeleteButton()));
                        PostKeyHolding(host.List(), {VK_CONTROL}, 'C');
                    },
                    [&] {
                        HoldKeys({});
                        const std::optional<std::wstring> copied = ClipboardText();
                        // Checked before the optional is read, as the clipboard may hold no text.
                        ASSERT_TRUE(copied);
                        // Compares the first two rows and the last one; the quoted rows between
                        // them have their exact text checked in the copy test above.
                        EXPECT_THAT(*copied, testing::StartsWith(L"Client\tHarbour Works\r\nProject\tPier 4\r\n"));
                        EXPECT_THAT(*copied, testing::EndsWith(L"\u5099\u8003\t\u5929\u4e95\u9ad8 2.7 m\r\n"));
                        host.EndDialog(IDOK);
                    }});
}

struct PasteCase {
    const char* what;
    Rows before;
    std::wstring pasted;
    Rows after;
    // Either empty or exactly two texts, the summary first, to match how the test collects them.
    std::vector<std::wstring> report;  // its summary and details; none when nothing was refused
};

// Matching ignores letter case and keeps the row's spelling: "CLIENT" changes the value of
// "Client" but not its name. In the third case "Phase" is added with 1 and then set to 2 by
// "phase", while "Client" alone on its line empties that row's value. A last line without a line
// end, such as "Sheet\tA1", counts too.
TEST_F(DialogTest, PasteUpdatesTheRowsOfTheNamesItGivesAppendsTheOthersAndReportsTheRefused) {
    const std::vector<PasteCase> cases = {
        {"into an empty list",
         {},
         L"Client\tHarbour Works\r\nPhase\t2\r\n",
         {{L"Client", L"Harbour Works"}, {L"Phase", L"2"}},
         {}},
        {"over names in other letter case, which stay as they were",
         {{L"Client", L"Harbour Works"}, {L"\u00C4nderung", L"A"}},
         L"CLIENT\tPier Trust\r\n\u00E4NDERUNG\tB\r\nSheet\tA1",
         {{L"Client", L"Pier Trust"}, {L"\u00C4nderung", L"B"}, {L"Sheet", L"A1"}},
         {}},
        {"a name twice, the later line winning; a name alone has an empty value",
         {{L"Client", L"Harbour Works"}},
         L"Phase\t1\r\nClient\r\nphase\t2\r\n",
         {{L"Client", L""}, {L"Phase", L"2"}},
         {}},
        {"with refused lines, which change nothing",
         {{L"Client", L"Harbour Works"}},
         L"Good\t1\r\n\tno name\r\na/b\tx\r\n\r\nClient\x01\tHarbour\r\n",
         {{L"Client", L"Harbour Works"}, {L"Good", L"1"}},
         {L"1 of 4 lines were pasted.",
          L"Line 2: the name is empty.\n"
          L"Line 3: \"a/b\" contains characters that a name cannot contain.\n"
          L"Line 5: \"Client\x01\" contains characters that a name cannot contain."}},
        {"quoted texts with line breaks, tabs and quotes",
         {{L"Notes", L""}},
         L"\"notes\"\t\"two\r\nlines, \"\"quoted\"\"\"\r\n\"Say hi\"\t\"a\tb \"\"c\"\"\"\r\n",
         {{L"Notes", L"two\r\nlines, \"quoted\""}, {L"Say hi", L"a\tb \"c\""}},
         {}},
    };
    // Both shortcuts go through the same five cases, ten runs in all, so neither can drift from
    // the other.
    for (const bool shiftInsert : {false, true}) {
        for (const PasteCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (shiftInsert ? ", Shift+Insert" : ", Ctrl+V"));
            // The recorder outlives a single case, so reports from the case before are dropped
            // here.
            m_recorder.shown.clear();
            ASSERT_TRUE(PutOnClipboard(c.pasted));
            PageHost host;
            host.rows = c.before;
            host.firstPage = kCustomPage;
            RunSteps(host, {[&] {
                                host.m_custom.m_propertyList.SetFocus();
                                PostKeyHolding(host.List(), {shiftInsert ? VK_SHIFT : VK_CONTROL},
                                               shiftInsert ? VK_INSERT : 'V');
                            },
                            [&] {
                                HoldKeys({});
                                EXPECT_EQ(host.Rows(), c.after);
                                // Stays empty when no dialog was shown, which equals the empty
                                // report of a case without refused lines.
                                std::vector<std::wstring> report;
                                for (const KxStandardTaskDialogRequest& shown : m_recorder.shown) {
                                    EXPECT_EQ(shown.kind, KxStandardTaskDialogKind::ItemsNotTaken);
                                    EXPECT_EQ(shown.title, L"Paste Custom Properties");
                                    report = {shown.text, shown.details};
                                }
                                // The loop above keeps just the last report, so without this a
                                // second one would go unnoticed.
                                EXPECT_LE(m_recorder.shown.size(), 1u) << "one report at most";
                                EXPECT_EQ(report, c.report);
                                EXPECT_EQ(ClipboardText(), c.pasted) << "the clipboard keeps its text";
                                host.EndDialog(IDOK);
                            }});
        }
    }
}

// The second round does have text on the clipboard, but no line with anything in it.
TEST_F(DialogTest, PasteWithoutTextOnTheClipboardChangesNothing) {
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "an empty clipboard" : "only empty lines");
        ASSERT_TRUE(empty ? kxtest::EmptyTheClipboard() : PutOnClipboard(L"\r\n\r\n"));
        PageHost host;
        host.rows = kRows;
        host.firstPage = kCustomPage;
        RunSteps(host, {[&] {
                            host.m_custom.m_propertyList.SetFocus();
                            PostKeyHolding(host.List(), {VK_CONTROL}, 'V');
                        },
                        [&] {
                            HoldKeys({});
                            EXPECT_EQ(host.Rows(), kRows);
                            // Empty lines are passed over rather than refused, so no report may
                            // appear, not even one that counts nothing.
                            EXPECT_THAT(m_recorder.shown, IsEmpty());
                            host.EndDialog(IDOK);
                        }});
    }
}

}  // namespace
}  // namespace kxtest
