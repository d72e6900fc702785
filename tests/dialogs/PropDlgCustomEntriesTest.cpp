// What the host keeps with a custom entry (members of the file it does not know) stays with
// that entry through the Custom page's edits, OK, the commit and the save: a deleted row takes
// its members along, a renamed one keeps them, an added one has none.
#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/AddCustomProperty.h"
#include "korvex/core/Documents.h"
#include "korvex/core/DrawingFormat.h"
#include "resources/resource.h"
#include "tests/dialogs/PropDlgFixture.h"
#include "tests/support/Clipboard.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/MouseInput.h"
#include "tests/support/TempFolder.h"

namespace {

using kxtest::HoldKeys;
using kxtest::PostKey;
using kxtest::PostText;
using vorlik::PropDlg;

// Three entries, two of them written by another application with members of its own.
constexpr char kDrawing[] = R"({
  "format": "korvex-drawing",
  "version": 1,
  "custom": [
    {"name": "Consultant", "value": "Aster & Lind", "exportedBy": "Tessaline Draft 7"},
    {"name": "Phase", "value": "2"},
    {"name": "Sheet", "value": "A-101", "origin": {"set": "A", "page": 101}}
  ]
}
)";

// A custom entry as the saved file holds it.
struct Saved {
    std::wstring name;
    std::wstring value;
    std::vector<std::string> members;  // the unknown ones, as they stand in the file

    bool operator==(const Saved&) const = default;
};

void PrintTo(const Saved& s, std::ostream* out) {
    *out << testing::PrintToString(s.name) << "=" << testing::PrintToString(s.value) << " with "
         << testing::PrintToString(s.members);
}

const Saved kConsultant{L"Consultant", L"Aster & Lind", {R"("exportedBy": "Tessaline Draft 7")"}};
const Saved kPhase{L"Phase", L"2", {}};
const Saved kSheet{L"Sheet", L"A-101", {R"("origin": {"set": "A", "page": 101})"}};

// What a person does on the Custom page.
struct Edit {
    enum Kind { kRename, kEditValue, kDelete, kAdd, kPaste } kind;
    std::vector<int> rows;  // the row edited, or the rows deleted
    std::wstring text;      // the new name or value, the added name, or the lines pasted
    std::wstring value;     // the added value
};

Edit Rename(int row, std::wstring name) {
    return {Edit::kRename, {row}, std::move(name), {}};
}
Edit EditValue(int row, std::wstring value) {
    return {Edit::kEditValue, {row}, std::move(value), {}};
}
Edit Delete(std::vector<int> rows) {
    return {Edit::kDelete, std::move(rows), {}, {}};
}
Edit Add(std::wstring name, std::wstring value) {
    return {Edit::kAdd, {}, std::move(name), std::move(value)};
}
Edit Paste(std::wstring lines) {
    return {Edit::kPaste, {}, std::move(lines), {}};
}

vorlik::CCustomPropertyListCtrl& ListOf(PropDlg& dialog) {
    return dialog.m_customTab.m_propertyList;
}

// The steps of an edit, each run once the input of the one before has been handled.
void AppendSteps(const Edit& edit, std::vector<std::function<void(PropDlg&)>>& steps) {
    switch (edit.kind) {
        case Edit::kRename:
        case Edit::kEditValue:
            steps.push_back([edit](PropDlg& dialog) {
                kxtest::ClickRow(ListOf(dialog), edit.rows.front());
                HoldKeys(edit.kind == Edit::kEditValue ? std::initializer_list<int>{VK_SHIFT}
                                                       : std::initializer_list<int>{});
                PostKey(ListOf(dialog).m_hWnd, VK_F2);
            });
            steps.push_back([edit](PropDlg& dialog) {
                HoldKeys({});
                const HWND editor = ListOf(dialog).GetCellEditor();
                ASSERT_NE(editor, nullptr);
                ::SetWindowTextW(editor, edit.text.c_str());
                PostKey(editor, VK_RETURN);
            });
            break;
        case Edit::kDelete:
            steps.push_back([edit](PropDlg& dialog) {
                for (std::size_t i = 0; i < edit.rows.size(); ++i) {
                    kxtest::ClickRow(ListOf(dialog), edit.rows[i], i > 0);
                }
                PostKey(ListOf(dialog).m_hWnd, VK_DELETE);
            });
            break;
        case Edit::kAdd:
            steps.push_back(
                [](PropDlg& dialog) { kxtest::PostClick(::GetDlgItem(dialog.m_customTab.m_hWnd, IDC_CUSTOM_ADD)); });
            break;
        case Edit::kPaste:
            steps.push_back([edit](PropDlg& dialog) {
                ASSERT_TRUE(kxtest::PutOnClipboard(edit.text));
                ListOf(dialog).SetFocus();
                kxtest::PostKeyHolding(ListOf(dialog).m_hWnd, {VK_CONTROL}, 'V');
            });
            steps.push_back([](PropDlg&) { HoldKeys({}); });
            break;
    }
}

struct EntriesCase {
    const char* what;
    std::vector<Edit> edits;  // at most one Add
    std::vector<Saved> saved;
};

void PrintTo(const EntriesCase& c, std::ostream* out) {
    *out << c.what;
}

class CustomEntries : public kxtest::PropDlgTest, public testing::WithParamInterface<EntriesCase> {
protected:
    std::vector<Saved> savedEntries() const {
        const korvex::drawing_format::ReadResult read =
            korvex::drawing_format::parse(kxtest::readBytes(m_folder.file(L"Entries.dwg")));
        EXPECT_TRUE(read.outcome.ok) << testing::PrintToString(read.outcome.message);
        std::vector<Saved> entries;
        for (const korvex::CustomEntry& entry : read.data.summary.custom) {
            entries.push_back({entry.name, entry.value, entry.kept});
        }
        return entries;
    }
};

TEST_P(CustomEntries, KeepWhatTheHostKeepsWithThemInTheSavedFile) {
    const EntriesCase& c = GetParam();
    openFile(kDrawing, L"Entries.dwg");
    korvex::Drawing& drawing = *korvex::Documents::instance().working();
    std::optional<Edit> added;
    std::vector<std::function<void(PropDlg&)>> steps{[](PropDlg& dialog) { dialog.m_tab.SetActiveTab(3); }};
    for (const Edit& edit : c.edits) {
        if (edit.kind == Edit::kAdd) {
            added = edit;
        }
        AppendSteps(edit, steps);
    }
    steps.push_back([](PropDlg& dialog) { kxtest::Close(dialog, IDOK); });
    const kxtest::NextDialogSteps addSteps(
        [](CDialog& d) { return d.IsKindOf(RUNTIME_CLASS(vorlik::CAddCustomProperty)); },
        {[&] {
             const HWND add = CDialog::GetInnermostModal()->m_hWnd;
             PostText(::GetDlgItem(add, IDC_ADD_NAME), added->text);
             PostKey(::GetDlgItem(add, IDC_ADD_NAME), VK_TAB);
         },
         [&] {
             const HWND add = CDialog::GetInnermostModal()->m_hWnd;
             PostText(::GetDlgItem(add, IDC_ADD_VALUE), added->value);
             PostKey(::GetDlgItem(add, IDC_ADD_VALUE), VK_RETURN);
         }});

    ASSERT_EQ(IDOK, run(steps)) << c.what;
    EXPECT_EQ(added.has_value(), addSteps.ran()) << c.what;
    ASSERT_EQ(Kx::eOk, kxdbPutSummaryInfo(m_info.get(), &drawing));
    ASSERT_TRUE(korvex::Documents::instance().save(drawing));
    EXPECT_THAT(savedEntries(), testing::ElementsAreArray(c.saved)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Edits, CustomEntries,
                         testing::Values(EntriesCase{"nothing changed", {}, {kConsultant, kPhase, kSheet}},
                                         EntriesCase{"the first of three deleted", {Delete({0})}, {kPhase, kSheet}},
                                         EntriesCase{"the middle one deleted", {Delete({1})}, {kConsultant, kSheet}},
                                         EntriesCase{"all deleted", {Delete({0, 1, 2})}, {}},
                                         EntriesCase{"a rename and a delete together",
                                                     {Rename(2, L"Sheet number"), Delete({0})},
                                                     {kPhase, {L"Sheet number", L"A-101", kSheet.members}}},
                                         EntriesCase{"a row added",
                                                     {Add(L"Client", L"Harbour Trust")},
                                                     {kConsultant, kPhase, kSheet, {L"Client", L"Harbour Trust", {}}}},
                                         EntriesCase{"an added row emptied is not saved",
                                                     {Add(L"Draft", L""), Rename(3, L"")},
                                                     {kConsultant, kPhase, kSheet}},
                                         EntriesCase{"a paste over a row keeps its entry, a new name has none",
                                                     {Paste(L"consultant\tLind & Aster\r\nClient\tHarbour Trust\r\n")},
                                                     {{L"Consultant", L"Lind & Aster", kConsultant.members},
                                                      kPhase,
                                                      kSheet,
                                                      {L"Client", L"Harbour Trust", {}}}},
                                         EntriesCase{"a row of an entry emptied is saved with its members",
                                                     {Rename(0, L""), EditValue(0, L"")},
                                                     {{L"", L"", kConsultant.members}, kPhase, kSheet}}));

}  // namespace
