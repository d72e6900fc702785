// In-place editing of both columns of the editable list, by keyboard and mouse: the
// messages its parent hears, in their order, for edits committed and cancelled.
#include <gmock/gmock.h>

#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>
#include <source_location>

#include "framework/DataExchange.h"
#include "framework/WindowText.h"
#include "host/KxUiDialog.h"
#include "host/KxUiEditListCtrl.h"
#include "korvex/ui/UiSeams.h"
#include "tests/support/CallerTrace.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/SampleDialogIds.h"

namespace {

using kxtest::HoldKeys;
using kxtest::PostKey;
using kxtest::PostText;
using kxtest::RunSteps;

using testing::ElementsAre;
using testing::IsEmpty;

// One message the list sent its parent: its kind, the row and column, and the text (or
// "<none>" when the record carried no text).
struct Heard {
    // "cell edit", "begin" and "end" stand for messages from the list; "OK" and "Cancel" mark the
    // dialog's closing, with row and column -1.
    std::string what;
    int row;
    int column;
    std::wstring text;
    // Compares all four members, so an expected sequence has to match in kind, cell and text.
    bool operator==(const Heard&) const = default;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Heard.
void PrintTo(const Heard& h, std::ostream* os) {
    *os << h.what << "(" << h.row << ", " << h.column << ", " << testing::PrintToString(h.text) << ")";
}

// Keeps a cancelled edit, which carries no text, apart from one committed with an empty text.
const wchar_t kNoText[] = L"<none>";

// Copies the text while the message is being handled, so the record does not depend on the
// sender's buffer afterwards. It reads the notifications as well as the list's own message, since
// both carry an NMLVDISPINFOW.
Heard FromRecord(const char* what, LPARAM lParam) {
    const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(lParam);
    return Heard{what, info->item.iItem, info->item.iSubItem, info->item.pszText ? info->item.pszText : kNoText};
}

// The list's parent. It logs what it hears in heard, in order, and its public members let a test
// choose how it answers before the dialog runs.
class ListDialog : public CKxUiDialog {
    DECLARE_MESSAGE_MAP()
public:
    ListDialog() : CKxUiDialog(IDD_KT_LIST) {}
    CKxUiEditListCtrl m_list;
    std::vector<Heard> heard;
    bool parentStoresText = true;  // as a page that checks names before it keeps them
    // The result given for the end of an edit. When the parent does not store the text itself, a
    // nonzero answer makes the list store it and zero leaves the cell as it was.
    LRESULT endAnswer = 0;
    std::function<void()> whileHearingBegin;  // what the parent does as it hears an edit begin

    void DoDataExchange(CDataExchange* pDX) override {
        CKxUiDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_KT_LIST, m_list);
    }
    // The list is used right after the base class call, so DoDataExchange must have attached
    // m_list by then.
    BOOL OnInitDialog() override {
        CKxUiDialog::OnInitDialog();
        m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        m_list.InsertColumn(0, L"Name", LVCFMT_LEFT, 150);
        m_list.InsertColumn(1, L"Value", LVCFMT_LEFT, 150, 1);
        // The tests count on these contents: rows 0 to 2 and columns 0 and 1 exist, so row 3 and
        // column 2 are the first ones missing.
        const wchar_t* rows[][2] = {{L"alpha", L"1"}, {L"beta", L"2"}, {L"gamma", L"3"}};
        for (int row = 0; row < 3; ++row) {
            // The row has to exist before its second column can be given a text.
            m_list.InsertItem(row, rows[row][0]);
            m_list.SetItemText(row, 1, rows[row][1]);
        }
        return TRUE;
    }
    void OnOK() override {
        // Logged before the base class closes the dialog, so an edit that ends because of the
        // command must already stand before it in the log.
        heard.push_back(Heard{"OK", -1, -1, L""});
        CKxUiDialog::OnOK();
    }
    void OnCancel() override {
        heard.push_back(Heard{"Cancel", -1, -1, L""});
        CKxUiDialog::OnCancel();
    }
    // The replies of a parent that treats the columns differently; none may stop an edit.
    LRESULT OnBeginCellEdit(WPARAM wParam, LPARAM lParam) {
        EXPECT_EQ(wParam, static_cast<WPARAM>(IDC_KT_LIST));
        heard.push_back(FromRecord("cell edit", lParam));
        // Runs after the message is logged and before the reply, while the list is still waiting
        // to hear back.
        if (whileHearingBegin) {
            whileHearingBegin();
        }
        return reinterpret_cast<const NMLVDISPINFOW*>(lParam)->item.iSubItem == 1 ? -1 : 0;
    }
    // Column 0 gets the nonzero answer that would stop a plain list view from editing a label.
    void OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
        heard.push_back(FromRecord("begin", reinterpret_cast<LPARAM>(header)));
        *result = reinterpret_cast<const NMLVDISPINFOW*>(header)->item.iSubItem == 0 ? 1 : 0;
    }
    void OnEndLabelEdit(NMHDR* header, LRESULT* result) {
        heard.push_back(FromRecord("end", reinterpret_cast<LPARAM>(header)));
        const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(header);
        // Without a text the edit was cancelled, and the cell must not be touched.
        if (info->item.pszText && parentStoresText) {
            m_list.SetItemText(info->item.iItem, info->item.iSubItem, info->item.pszText);
        }
        *result = endAnswer;
    }

    void Select(int row) {
        // Index -1 addresses all rows, which clears any earlier selection and focus before the one
        // row gets them.
        m_list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_list.SetFocus();
    }
    // Packs the point the way mouse messages carry it, in the list's client coordinates, ready to
    // send as lParam.
    LPARAM CellCentre(int row, int column) const {
        RECT r{};
        m_list.GetSubItemRect(row, column, LVIR_BOUNDS, r);
        return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    std::wstring Cell(int row, int column) const { return m_list.GetItemText(row, column); }
};

// The list reports the start of an edit twice, as a message of its own and as a notification, so
// each edit that begins adds "cell edit" and then "begin" to the log.
BEGIN_MESSAGE_MAP(ListDialog, CKxUiDialog)
    ON_MESSAGE(WM_EDITLIST_BEGINEDIT, OnBeginCellEdit)
    ON_NOTIFY(LVN_BEGINLABELEDITW, IDC_KT_LIST, OnBeginLabelEdit)
    ON_NOTIFY(LVN_ENDLABELEDITW, IDC_KT_LIST, OnEndLabelEdit)
END_MESSAGE_MAP()

// The editor lies over the cell it edits.
void ExpectEditorOver(const ListDialog& dialog, int row, int column,
                      std::source_location caller = std::source_location::current()) {
    const kxtest::CallerTrace trace(caller);
    const HWND editor = dialog.m_list.GetCellEditor();
    // A failed assertion leaves this helper only, not the test that called it; the trace still
    // shows which call it was.
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(::GetFocus(), editor);
    RECT cell{};
    dialog.m_list.GetSubItemRect(row, column, LVIR_BOUNDS, cell);
    RECT place{};
    ::GetWindowRect(editor, &place);
    ::MapWindowPoints(nullptr, dialog.m_list.m_hWnd, reinterpret_cast<POINT*>(&place), 2);
    // The bottom edge is not compared, so the editor may differ in height from its row.
    EXPECT_EQ(place.left, cell.left);
    EXPECT_EQ(place.top, cell.top);
    EXPECT_EQ(place.right, cell.right);
}

// Each step posts input and the next one checks what it did, because posted keys take effect only
// once the step has returned to the message loop.
TEST(EditList, TheKeyboardAloneEditsBothColumnsEnterCommitsEscapeCancels) {
    ListDialog dialog;
    RunSteps(dialog, {
                         [&] {
                             dialog.Select(1);
                             PostKey(dialog.m_list.m_hWnd, VK_F2);
                         },
                         [&] {
                             ExpectEditorOver(dialog, 1, 0);
                             EXPECT_EQ(AfxGetWindowText(dialog.m_list.GetCellEditor()), L"beta");
                             ::SetWindowTextW(dialog.m_list.GetCellEditor(), L"");
                             // The editor was emptied just before, so the typed text replaces
                             // "beta" instead of joining it.
                             PostText(dialog.m_list.GetCellEditor(), L"Beta 2");
                             PostKey(dialog.m_list.GetCellEditor(), VK_TAB);  // on to the value of the same row
                         },
                         [&] {
                             ExpectEditorOver(dialog, 1, 1);
                             ::SetWindowTextW(dialog.m_list.GetCellEditor(), L" two ");
                             PostKey(dialog.m_list.GetCellEditor(), VK_RETURN);
                         },
                         [&] {
                             EXPECT_FALSE(dialog.m_list.IsEditing());
                             EXPECT_EQ(::GetFocus(), dialog.m_list.m_hWnd);
                             EXPECT_TRUE(dialog.IsModalRunning()) << "Enter in the editor must not press OK";
                             EXPECT_EQ(dialog.Cell(1, 0), L"Beta 2");
                             // The surrounding blanks survive: the text is committed as it stands,
                             // untrimmed.
                             EXPECT_EQ(dialog.Cell(1, 1), L" two ");
                             // Tab ends the first edit before the next one begins: "end" for
                             // column 0 comes ahead of "cell edit" for column 1.
                             EXPECT_THAT(dialog.heard,
                                         ElementsAre(Heard{"cell edit", 1, 0, L"beta"}, Heard{"begin", 1, 0, L"beta"},
                                                     Heard{"end", 1, 0, L"Beta 2"}, Heard{"cell edit", 1, 1, L"2"},
                                                     Heard{"begin", 1, 1, L"2"}, Heard{"end", 1, 1, L" two "}));
                             // Emptied so that the next check sees the Shift+F2 edit alone.
                             dialog.heard.clear();
                             HoldKeys({VK_SHIFT});
                             PostKey(dialog.m_list.m_hWnd, VK_F2);  // Shift+F2: straight to the value
                         },
                         [&] {
                             // Shift stays held until the posted F2 has been handled, and is
                             // released before Escape is posted.
                             HoldKeys({});
                             ExpectEditorOver(dialog, 1, 1);
                             ::SetWindowTextW(dialog.m_list.GetCellEditor(), L"discarded");
                             PostKey(dialog.m_list.GetCellEditor(), VK_ESCAPE);
                         },
                         [&] {
                             EXPECT_FALSE(dialog.m_list.IsEditing());
                             EXPECT_TRUE(dialog.IsModalRunning()) << "Escape in the editor must not cancel the dialog";
                             EXPECT_EQ(dialog.Cell(1, 1), L" two ");
                             // The cancelled edit still reports its end, without a text, so each
                             // begin has its matching end.
                             EXPECT_THAT(dialog.heard,
                                         ElementsAre(Heard{"cell edit", 1, 1, L" two "}, Heard{"begin", 1, 1, L" two "},
                                                     Heard{"end", 1, 1, kNoText}));
                             dialog.EndDialog(IDOK);
                         },
                     });
}

// Mouse messages are sent, not posted, so the list has handled each one when the call returns.
// Whether an editor opened is checked in the following step.
TEST(EditList, AClickOnASelectedRowOrADoubleClickEditsTheCellUnderTheMouse) {
    ListDialog dialog;
    RunSteps(dialog, {
                         [&] {
                             dialog.Select(0);
                             // A click on row 2, not selected yet: it only selects.
                             dialog.m_list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, dialog.CellCentre(2, 1));
                             dialog.m_list.SendMessage(WM_LBUTTONUP, 0, dialog.CellCentre(2, 1));
                         },
                         [&] {
                             EXPECT_FALSE(dialog.m_list.IsEditing());
                             // Row 0 was selected before, so this shows that the click moved the
                             // selection without starting an edit.
                             EXPECT_TRUE(dialog.m_list.GetItemState(2, LVIS_SELECTED) & LVIS_SELECTED);
                             EXPECT_THAT(dialog.heard, IsEmpty());
                             // A second click on the now selected row edits the clicked cell.
                             dialog.m_list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, dialog.CellCentre(2, 1));
                             dialog.m_list.SendMessage(WM_LBUTTONUP, 0, dialog.CellCentre(2, 1));
                         },
                         [&] {
                             ExpectEditorOver(dialog, 2, 1);
                             PostKey(dialog.m_list.GetCellEditor(), VK_ESCAPE);
                         },
                         [&] {
                             // A double-click on a row that was not selected edits the cell at once.
                             dialog.heard.clear();
                             // Selects another row first, so that the first half of the
                             // double-click lands on an unselected row and only selects it.
                             dialog.Select(1);
                             const LPARAM at = dialog.CellCentre(0, 0);
                             dialog.m_list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
                             dialog.m_list.SendMessage(WM_LBUTTONUP, 0, at);
                             EXPECT_FALSE(dialog.m_list.IsEditing());
                             // Windows sends a double-click as down, up, double-click, up, and the
                             // final release must not open a second edit. The log in the next step
                             // therefore holds a single begin.
                             dialog.m_list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
                             dialog.m_list.SendMessage(WM_LBUTTONUP, 0, at);
                         },
                         [&] {
                             ExpectEditorOver(dialog, 0, 0);
                             EXPECT_THAT(dialog.heard, ElementsAre(Heard{"cell edit", 0, 0, L"alpha"},
                                                                   Heard{"begin", 0, 0, L"alpha"}));
                             // Nothing is cleared first, yet the cell must end up as "A", so the
                             // typed letter has to replace the whole of "alpha".
                             PostText(dialog.m_list.GetCellEditor(), L"A");
                             PostKey(dialog.m_list.GetCellEditor(), VK_RETURN);
                         },
                         [&] {
                             EXPECT_EQ(dialog.Cell(0, 0), L"A");
                             dialog.EndDialog(IDOK);
                         },
                     });
}

TEST(EditList, LosingTheFocusCommitsAndTheParentsAnswerDecidesWhoStoresTheText) {
    struct Case {
        bool parentStores;
        LRESULT answer;
        const wchar_t* cellAfter;
    };
    // Covers a parent that stores the text itself, one that answers 1 so that the list stores it,
    // and one that does neither. Only in the last does the cell keep "alpha".
    for (const Case& c : {Case{true, 0, L"moved away"}, Case{false, 1, L"moved away"}, Case{false, 0, L"alpha"}}) {
        ListDialog dialog;
        dialog.parentStoresText = c.parentStores;
        dialog.endAnswer = c.answer;
        RunSteps(dialog, {
                             [&] {
                                 ASSERT_TRUE(dialog.m_list.EditCell(0, 0));
                                 ::SetWindowTextW(dialog.m_list.GetCellEditor(), L"moved away");
                                 ::SetFocus(::GetDlgItem(dialog.m_hWnd, IDCANCEL));
                             },
                             [&] {
                                 EXPECT_FALSE(dialog.m_list.IsEditing());
                                 // Committing must not pull the focus back to the list, unlike
                                 // Enter, after which the list has it.
                                 EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog.m_hWnd, IDCANCEL));
                                 EXPECT_THAT(dialog.heard, ElementsAre(Heard{"cell edit", 0, 0, L"alpha"},
                                                                       Heard{"begin", 0, 0, L"alpha"},
                                                                       Heard{"end", 0, 0, L"moved away"}));
                                 EXPECT_EQ(dialog.Cell(0, 0), c.cellAfter)
                                     << "parent stores " << c.parentStores << ", answers " << c.answer;
                                 dialog.EndDialog(IDOK);
                             },
                         });
    }
}

// Closes the dialog in the middle of an edit. The edit has to end first, with the text for OK and
// without it for Cancel, and only then may the dialog record its own closing.
TEST(EditList, OkCommitsAndCancelCancelsAnEditStillInProgress) {
    for (const int command : {IDOK, IDCANCEL}) {
        ListDialog dialog;
        const INT_PTR result = RunSteps(dialog, {[&] {
                                            ASSERT_TRUE(dialog.m_list.EditCell(2, 1));
                                            ::SetWindowTextW(dialog.m_list.GetCellEditor(), L"typed");
                                            // As a mnemonic or the close box would: the editor still has the focus.
                                            dialog.PostMessage(WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
                                        }});
        // An edit in progress must not swallow the command: the dialog still closes with the
        // button's id.
        EXPECT_EQ(result, command);
        const Heard end = command == IDOK ? Heard{"end", 2, 1, L"typed"} : Heard{"end", 2, 1, kNoText};
        const Heard closed = command == IDOK ? Heard{"OK", -1, -1, L""} : Heard{"Cancel", -1, -1, L""};
        EXPECT_THAT(dialog.heard, ElementsAre(Heard{"cell edit", 2, 1, L"3"}, Heard{"begin", 2, 1, L"3"}, end, closed));
    }
}

TEST(EditList, TheListViewsOwnLabelEditMessageOpensTheEditorAndWithRowMinusOneCancelsIt) {
    ListDialog dialog;
    RunSteps(dialog, {[&] {
                 // LVM_EDITLABELW takes the row as wParam and returns the editor's window. It
                 // names no column, and the log shows that the edit is in column 0.
                 const auto editor = reinterpret_cast<HWND>(dialog.m_list.SendMessage(LVM_EDITLABELW, 2, 0));
                 ASSERT_NE(editor, nullptr);
                 EXPECT_EQ(editor, dialog.m_list.GetCellEditor());
                 ::SetWindowTextW(editor, L"typed");
                 // Row -1 ends the edit without opening another. The typed text is dropped, so the
                 // cell still reads "gamma".
                 EXPECT_EQ(dialog.m_list.SendMessage(LVM_EDITLABELW, static_cast<WPARAM>(-1), 0), 0);
                 EXPECT_FALSE(dialog.m_list.IsEditing());
                 EXPECT_EQ(dialog.Cell(2, 0), L"gamma");
                 EXPECT_THAT(dialog.heard, ElementsAre(Heard{"cell edit", 2, 0, L"gamma"},
                                                       Heard{"begin", 2, 0, L"gamma"}, Heard{"end", 2, 0, kNoText}));
                 dialog.EndDialog(IDOK);
             }});
}

TEST(EditList, ACellOutOfViewSidewaysIsBroughtIntoViewForItsEditor) {
    ListDialog dialog;
    RunSteps(dialog, {[&] {
                 RECT client{};
                 dialog.m_list.GetClientRect(&client);
                 // A name column wider than the list pushes the value column out of sight.
                 dialog.m_list.SetColumnWidth(0, client.right + 40);
                 ASSERT_TRUE(dialog.m_list.EditCell(1, 1));
                 // Cell and editor are both measured after the scrolling, so they have to agree at
                 // the new position.
                 ExpectEditorOver(dialog, 1, 1);
                 RECT place{};
                 ::GetWindowRect(dialog.m_list.GetCellEditor(), &place);
                 ::MapWindowPoints(nullptr, dialog.m_list.m_hWnd, reinterpret_cast<POINT*>(&place), 2);
                 EXPECT_GE(place.left, 0);
                 EXPECT_LE(place.right, client.right);
                 // An editor squeezed to no width could meet both limits above, so its width is
                 // checked too.
                 EXPECT_GT(place.right - place.left, 0);
                 dialog.EndDialog(IDOK);
             }});
}

TEST(EditList, NoCellNoEdit) {
    ListDialog dialog;
    RunSteps(dialog, {[&] {
                          // Just past the last row, just past the last column, and before the
                          // first row: each is refused without a message to the parent.
                          EXPECT_FALSE(dialog.m_list.EditCell(3, 0));
                          EXPECT_FALSE(dialog.m_list.EditCell(0, 2));
                          EXPECT_FALSE(dialog.m_list.EditCell(-1, 0));
                          // With no row selected or focused, F2 has no cell to open.
                          dialog.m_list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
                          dialog.m_list.SetFocus();
                          PostKey(dialog.m_list.m_hWnd, VK_F2);
                      },
                      [&] {
                          EXPECT_FALSE(dialog.m_list.IsEditing());
                          EXPECT_THAT(dialog.heard, IsEmpty());
                          dialog.EndDialog(IDOK);
                      }});
}

// Refuses every edit control that this thread tries to create while it lives.
class EditWindowsRefused {
public:
    // The hook covers the current thread only, so windows that other threads create are not
    // affected.
    EditWindowsRefused() : m_hook(::SetWindowsHookExW(WH_CBT, &Refuse, nullptr, ::GetCurrentThreadId())) {
        EXPECT_NE(m_hook, nullptr);
    }
    ~EditWindowsRefused() { ::UnhookWindowsHookEx(m_hook); }
    // A copy would remove the same hook a second time.
    EditWindowsRefused(const EditWindowsRefused&) = delete;
    EditWindowsRefused& operator=(const EditWindowsRefused&) = delete;

private:
    // Returning nonzero for HCBT_CREATEWND makes Windows give up creating the window, and the
    // creating call gets a null handle. Other windows and other hook codes are passed on.
    static LRESULT CALLBACK Refuse(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND) {
            // A longer class name is cut to 15 characters, which can never equal "EDIT". The
            // comparison ignores case, so "Edit" matches.
            wchar_t windowClass[16] = L"";
            ::GetClassNameW(reinterpret_cast<HWND>(wParam), windowClass, 16);
            if (::lstrcmpiW(windowClass, L"EDIT") == 0) {
                return 1;
            }
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    HHOOK m_hook;
};

// The editor's failure switch, off again however the test ends.
struct EditorFailing {
    // Runs also when an assertion leaves the step early, so a failure set for one case does not
    // reach the next.
    ~EditorFailing() { korvex::ui::seams::failCellEditor(korvex::ui::seams::CellEditorFailure::none); }
};

// Breaks an edit at different points and expects the same end each time: no editor left, the cell
// unchanged, and an "end" without a text for the parent that has already heard the begin.
TEST(EditList, AnEditThatBeganEndsWithoutATextWhenTheEditorFailsAndTheFailureGoesOnAfterwards) {
    using korvex::ui::seams::CellEditorFailure;
    enum class Way { Opening, EndCellEdit, EnterKey };
    const struct Case {
        const char* what;
        Way way;
        // With none, the opening is made to fail by the window hook instead of the seam.
        CellEditorFailure failure;
    } cases[] = {
        {"the editor's window cannot be made", Way::Opening, CellEditorFailure::none},
        {"no memory to open the editor", Way::Opening, CellEditorFailure::opening},
        {"no memory to commit, asked by the caller", Way::EndCellEdit, CellEditorFailure::ending},
        {"no memory to commit, asked by Enter (the window procedure stops it)", Way::EnterKey,
         CellEditorFailure::ending},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EditorFailing failing;
        ListDialog dialog;
        RunSteps(dialog, {[&] {
                              if (c.way == Way::Opening) {
                                  korvex::ui::seams::failCellEditor(c.failure);
                                  // Optional so that the hook is set for one case only. It is
                                  // removed when the step returns, before the message loop goes
                                  // on.
                                  std::optional<EditWindowsRefused> refused;
                                  if (c.failure == CellEditorFailure::none) {
                                      refused.emplace();
                                  }
                                  // The two failures reach the caller differently: a window that
                                  // cannot be made gives FALSE, while lack of memory throws out of
                                  // EditCell.
                                  if (c.failure == CellEditorFailure::none) {
                                      EXPECT_FALSE(dialog.m_list.EditCell(1, 0));
                                  } else {
                                      EXPECT_THROW(dialog.m_list.EditCell(1, 0), std::bad_alloc);
                                  }
                                  return;
                              }
                              ASSERT_TRUE(dialog.m_list.EditCell(1, 0));
                              ::SetWindowTextW(dialog.m_list.GetCellEditor(), L"typed");
                              // Set only after the editor is open, so that the failure strikes the
                              // commit and not the opening.
                              korvex::ui::seams::failCellEditor(c.failure);
                              if (c.way == Way::EndCellEdit) {
                                  EXPECT_THROW(dialog.m_list.EndCellEdit(TRUE), std::bad_alloc);
                              } else {
                                  // Here the key is handled from the message loop, so no caller in
                                  // the test could catch the exception; only the state in the next
                                  // step is checked.
                                  PostKey(dialog.m_list.GetCellEditor(), VK_RETURN);
                              }
                          },
                          [&] {
                              EXPECT_FALSE(dialog.m_list.IsEditing());
                              // Looks for a child window of the edit class, since IsEditing alone
                              // would not reveal an editor window left behind.
                              EXPECT_EQ(::FindWindowExW(dialog.m_list.m_hWnd, nullptr, L"Edit", nullptr), nullptr);
                              EXPECT_EQ(dialog.Cell(1, 0), L"beta");
                              EXPECT_THAT(dialog.heard,
                                          ElementsAre(Heard{"cell edit", 1, 0, L"beta"}, Heard{"begin", 1, 0, L"beta"},
                                                      Heard{"end", 1, 0, kNoText}));
                              dialog.EndDialog(IDOK);
                          }});
    }
}

TEST(EditList, TheParentCannotOpenAnotherEditWhileItHearsOfOneBeginning) {
    ListDialog dialog;
    // Starts as TRUE, so the FALSE expected later can only come from the refused inner call.
    BOOL nestedOpened = TRUE;
    dialog.whileHearingBegin = [&] {
        dialog.whileHearingBegin = nullptr;
        nestedOpened = dialog.m_list.EditCell(2, 1);
    };
    RunSteps(dialog, {[&] {
                 // The outer edit must still open normally after the inner attempt was refused,
                 // and over its own cell.
                 ASSERT_TRUE(dialog.m_list.EditCell(1, 0));
                 EXPECT_FALSE(nestedOpened);
                 ExpectEditorOver(dialog, 1, 0);
                 dialog.m_list.EndCellEdit(FALSE);
                 EXPECT_EQ(::FindWindowExW(dialog.m_list.m_hWnd, nullptr, L"Edit", nullptr), nullptr);
                 // Nothing about cell (2, 1) appears, so the inner edit was refused before the
                 // parent heard of it.
                 EXPECT_THAT(dialog.heard, ElementsAre(Heard{"cell edit", 1, 0, L"beta"}, Heard{"begin", 1, 0, L"beta"},
                                                       Heard{"end", 1, 0, kNoText}));
                 dialog.EndDialog(IDOK);
             }});
}

}  // namespace
