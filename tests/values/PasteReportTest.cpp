/*
 * Checks the one dialog with which ReportRefusedLines sums up a paste: a count as its text and a
 * list of refusals as its details. The tests read the request from the recorder and cover the
 * wording, the limit on listed lines, the shortening of names, and a paste without refusals, which
 * opens no dialog.
 */
#include "values/PasteReport.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "host/KxUiTaskDialogRecorder.h"
#include "tests/support/TestMainWindow.h"

namespace vorlik {
namespace {

constexpr CustomNameCheck kEmpty = CustomNameCheck::kNameEmpty;
constexpr CustomNameCheck kUnsupported = CustomNameCheck::kNameUnsupportedCharacters;

// The report goes through the host's dialog framework to its recorder, owned by a real,
// hidden main window; its texts are the module's English ones.
class PasteReport : public testing::Test {
protected:
    // Without a window handle the test body does not run, since the owner check needs a real one.
    void SetUp() override { ASSERT_NE(m_mainWindow.hWnd(), nullptr); }

    kxtest::TestMainWindow m_mainWindow{kxtest::TestMainWindow::Visibility::kHidden};
    KxUiTaskDialogRecorder m_recorder;
};

TEST_F(PasteReport, SaysHowManyLinesWereTakenAndWhichWereRefusedAndWhy) {
    // The arguments are the total, the number taken and the refusals: 5 lines less 3 taken leaves
    // the 2 listed.
    ReportRefusedLines(5, 3, std::vector<RefusedLine>{{2, kEmpty, L""}, {4, kUnsupported, L"a/b"}});
    ASSERT_EQ(m_recorder.shown.size(), 1u);
    const KxStandardTaskDialogRequest& shown = m_recorder.shown.front();
    EXPECT_EQ(shown.kind, KxStandardTaskDialogKind::ItemsNotTaken);
    EXPECT_EQ(shown.title, L"Paste Custom Properties");
    EXPECT_EQ(shown.text, L"3 of 5 lines were pasted.");
    EXPECT_EQ(shown.details,
              L"Line 2: the name is empty.\n"
              L"Line 4: \"a/b\" contains characters that a name cannot contain.");
    EXPECT_EQ(shown.owner, m_mainWindow.hWnd());
}

TEST_F(PasteReport, ListsTwentyRefusedLinesAndCountsTheRest) {
    std::vector<RefusedLine> refused;
    // Five more than the twenty that are listed, so the closing count must be 25 - 20 = 5.
    for (int line = 1; line <= 25; ++line) {
        refused.push_back({line, kEmpty, L""});
    }
    ReportRefusedLines(25, 0, refused);
    ASSERT_EQ(m_recorder.shown.size(), 1u);
    const std::wstring& details = m_recorder.shown.front().details;
    EXPECT_THAT(details, testing::StartsWith(L"Line 1: the name is empty.\n"));
    EXPECT_THAT(details, testing::HasSubstr(L"\nLine 20: the name is empty.\nRefused lines not listed: 5"));
    EXPECT_THAT(details, testing::Not(testing::HasSubstr(L"Line 21")));
    EXPECT_EQ(m_recorder.shown.front().text, L"0 of 25 lines were pasted.");
}

TEST_F(PasteReport, ShowsALongOrBrokenNameOnOneShortLine) {
    // The first name has 101 characters and is cut to 60 plus an ellipsis, which drops the slash
    // at its end. The second is cut at its line break after 5 characters and gets the ellipsis
    // too, though it is far below 60.
    ReportRefusedLines(1, 0,
                       std::vector<RefusedLine>{{7, kUnsupported, std::wstring(100, L'x') + L"/"},
                                                {9, kUnsupported, L"first\r\nsecond"}});
    ASSERT_EQ(m_recorder.shown.size(), 1u);
    EXPECT_EQ(m_recorder.shown.front().details,
              L"Line 7: \"" + std::wstring(60, L'x') + L"\u2026\" contains characters that a name cannot contain.\n" +
                  L"Line 9: \"first\u2026\" contains characters that a name cannot contain.");
}

TEST_F(PasteReport, ShowsNothingWhenEveryLineWasTaken) {
    ReportRefusedLines(4, 4, {});
    EXPECT_TRUE(m_recorder.shown.empty());
}

}  // namespace
}  // namespace vorlik
