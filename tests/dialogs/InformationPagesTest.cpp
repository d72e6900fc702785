// The General, Summary and Statistics pages on their real templates: each value in its
// control, values that can be selected and scrolled but not changed, attribute boxes that do
// not toggle, and Enter on the Summary page.
#include <gmock/gmock.h>

#include <map>
#include <string>

#include "resources/resource.h"
#include "tests/dialogs/PageHost.h"
#include "tests/dialogs/SamplePages.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/MouseInput.h"
#include "framework/WindowText.h"

namespace kxtest {
namespace {

// Holds no host of its own: each test makes the PageHost it needs, and some need more than one.
class InformationPages : public DialogTest {};

// One state of the file. The attributes are int and not bool because they are copied to the page's
// members and compared with the check states, where 0 is BST_UNCHECKED and 1 is BST_CHECKED.
struct GeneralCase {
    const char* what;
    bool fileFound;
    int readOnly, archive, hidden, system;
};

TEST_F(InformationPages, GeneralShowsEachFactInItsOwnControl) {
    for (const GeneralCase& c :
         {GeneralCase{"read-only and archive", true, 1, 1, 0, 0}, GeneralCase{"hidden and system", true, 0, 0, 1, 1},
          GeneralCase{"no file on disk", false, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.what);
        PageHost host;
        vorlik::GeneralTab& page = host.m_general;
        if (c.fileFound) {
            FillWithSamples(host);
            ASSERT_FALSE(page.GetValues().fileType.empty());
        }
        // Without a file every text stays empty, and so does every control.
        vorlik::GeneralValues values = page.GetValues();
        const std::map<int, std::wstring> texts = {
            {IDC_GENERAL_FILE_NAME, values.fileName},   {IDC_GENERAL_FILE_TYPE, values.fileType},
            {IDC_GENERAL_LOCATION, values.location},    {IDC_GENERAL_SIZE, values.size},
            {IDC_GENERAL_MSDOS_NAME, values.msDosName}, {IDC_GENERAL_CREATED, values.created},
            {IDC_GENERAL_MODIFIED, values.modified},    {IDC_GENERAL_ACCESSED, values.accessed}};
        values.readOnly = c.readOnly;
        values.archive = c.archive;
        values.hidden = c.hidden;
        values.system = c.system;
        page.SetValues(values);
        RunSteps(host, {[&] {
                     for (const auto& [id, text] : texts) {
                         EXPECT_EQ(AfxGetWindowText(host.Control(page, id)), text) << "control " << id;
                     }
                     const std::map<int, int> checks = {{IDC_GENERAL_READ_ONLY, c.readOnly},
                                                        {IDC_GENERAL_ARCHIVE, c.archive},
                                                        {IDC_GENERAL_HIDDEN, c.hidden},
                                                        {IDC_GENERAL_SYSTEM, c.system}};
                     for (const auto& [id, checked] : checks) {
                         EXPECT_EQ(page.IsDlgButtonChecked(id), static_cast<UINT>(checked)) << "box " << id;
                     }
                     host.EndDialog(IDOK);
                 }});
    }
}

TEST_F(InformationPages, GeneralValuesCanBeScrolledButNotChangedAndTheBoxesDoNotToggle) {
    PageHost host;
    vorlik::GeneralTab& page = host.m_general;
    vorlik::GeneralValues values;
    values.location = L"C:\\Projects\\Harbour Works\\Pier 4\\Phase 2\\Drawings\\Site\\Issued for construction\\2026";
    values.archive = 1;
    page.SetValues(values);
    RunSteps(host, {
                       [&] {
                           const HWND location = host.Control(page, IDC_GENERAL_LOCATION);
                           ::SetFocus(location);
                           PostText(location, L"typed");
                           PostKey(location, VK_END);
                           PostClick(host.Control(page, IDC_GENERAL_ARCHIVE));
                           PostClick(host.Control(page, IDC_GENERAL_HIDDEN));
                       },
                       [&] {
                           const HWND location = host.Control(page, IDC_GENERAL_LOCATION);
                           EXPECT_EQ(AfxGetWindowText(location), values.location);
                           EXPECT_GT(::SendMessageW(location, EM_CHARFROMPOS, 0, MAKELPARAM(1, 1)) & 0xFFFF, 0)
                               << "the end of a long folder is scrolled into view";
                           EXPECT_EQ(page.IsDlgButtonChecked(IDC_GENERAL_ARCHIVE), BST_CHECKED);
                           EXPECT_EQ(page.IsDlgButtonChecked(IDC_GENERAL_HIDDEN), BST_UNCHECKED);
                           EXPECT_EQ(::GetFocus(), host.Control(page, IDC_GENERAL_HIDDEN)) << "the box was clicked";
                           host.EndDialog(IDOK);
                       },
                   });
}

TEST_F(InformationPages, StatisticsShowsEachValueInItsOwnControl) {
    PageHost host;
    vorlik::StatsTab& page = host.m_stats;
    FillWithSamples(host);
    host.firstPage = kStatsPage;
    RunSteps(host, {[&] {
                 const vorlik::StatisticsValues& values = page.GetValues();
                 const std::map<int, std::wstring> texts = {
                     {IDC_STATS_CREATED, values.created},           {IDC_STATS_MODIFIED, values.modified},
                     {IDC_STATS_LAST_SAVED_BY, values.lastSavedBy}, {IDC_STATS_REVISION, values.revisionNumber},
                     {IDC_STATS_EDITING_TIME, values.editingTime},  {IDC_STATS_NOTICE, values.notice}};
                 for (const auto& [id, text] : texts) {
                     EXPECT_EQ(AfxGetWindowText(host.Control(page, id)), text) << "control " << id;
                 }
                 host.EndDialog(IDOK);
             }});
}

// Compares window handles and not texts, so an edit member bound to the wrong field is found even
// while all fields are empty.
TEST_F(InformationPages, EachSummaryEditIsBoundToItsControl) {
    PageHost host;
    RunSteps(host, {[&] {
                 const vorlik::SummaryTab& page = host.m_summary;
                 const std::map<int, HWND> bound = {{IDC_SUMMARY_TITLE, page.m_titleEdit.m_hWnd},
                                                    {IDC_SUMMARY_SUBJECT, page.m_subjectEdit.m_hWnd},
                                                    {IDC_SUMMARY_AUTHOR, page.m_authorEdit.m_hWnd},
                                                    {IDC_SUMMARY_KEYWORDS, page.m_keywordsEdit.m_hWnd},
                                                    {IDC_SUMMARY_COMMENTS, page.m_commentsEdit.m_hWnd},
                                                    {IDC_SUMMARY_HYPERLINK_BASE, page.m_hyperlinkBaseEdit.m_hWnd}};
                 for (const auto& [id, window] : bound) {
                     // Checked on its own because the comparison below would also hold for two
                     // null handles, that is, for an unbound member and a control that is not
                     // there.
                     EXPECT_NE(window, nullptr) << "control " << id;
                     EXPECT_EQ(window, host.Control(page, id)) << "control " << id;
                 }
                 host.EndDialog(IDOK);
             }});
}

// Uses two dialogs, because Enter in the title field ends the one it is pressed in. The comments
// come first and must leave their dialog open.
TEST_F(InformationPages, EnterInASummaryFieldPressesTheDialogsDefaultButtonButStartsALineInTheComments) {
    PageHost comments;
    comments.firstPage = kSummaryPage;
    RunSteps(comments, {
                           [&] {
                               comments.m_summary.m_commentsEdit.SetFocus();
                               PostText(comments.m_summary.m_commentsEdit.m_hWnd, L"first");
                               // The key's character is queued only when the message loop
                               // translates the key. Text posted in this same step would already
                               // be waiting ahead of it, and the line break would come after
                               // "second".
                               PostKey(comments.m_summary.m_commentsEdit.m_hWnd, VK_RETURN);
                           },
                           // After the character that the key gives.
                           [&] { PostText(comments.m_summary.m_commentsEdit.m_hWnd, L"second"); },
                           [&] {
                               // Had Enter pressed the default button, the dialog would be closing
                               // by now. The text below shows that the key became a line break,
                               // which an edit control stores as "\r\n".
                               EXPECT_TRUE(comments.IsModalRunning());
                               EXPECT_EQ(comments.m_summary.m_commentsEdit.GetWindowText(), L"first\r\nsecond");
                               comments.EndDialog(IDCANCEL);
                           },
                       });

    PageHost title;
    title.firstPage = kSummaryPage;
    // The only step does not call EndDialog, so the dialog has to be ended by the Enter key
    // itself. Its result is what RunSteps returns, and IDOK below means that the default button
    // was pressed.
    const INT_PTR result = RunSteps(title, {[&] {
                                        title.m_summary.m_titleEdit.SetFocus();
                                        PostText(title.m_summary.m_titleEdit.m_hWnd, L"Site plan");
                                        PostKey(title.m_summary.m_titleEdit.m_hWnd, VK_RETURN);
                                    }});
    EXPECT_EQ(result, IDOK);
}

}  // namespace
}  // namespace kxtest
