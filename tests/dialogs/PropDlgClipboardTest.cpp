// Custom properties carried through the clipboard in the properties dialog on the real host:
// every sample's rows copied, deleted and pasted back come back as they were, and nothing of a
// paste reaches the drawing before OK.
#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "dialogs/PropDlg.h"
#include "host/KxUiTaskDialogRecorder.h"
#include "tests/dialogs/PropDlgFixture.h"
#include "tests/support/Clipboard.h"
#include "tests/support/KeyInput.h"

namespace {

using kxtest::HoldKeys;
using kxtest::PostKey;
using kxtest::PostKeyHolding;
using vorlik::PropDlg;

using Rows = std::vector<std::array<std::wstring, 2>>;

constexpr int kCustomPage = 3;

Rows RowsOf(const CKxUiEditListCtrl& list) {
    Rows rows;
    for (int row = 0; row < list.GetRowCount(); ++row) {
        rows.push_back({list.GetCellText(row, 0), list.GetCellText(row, 1)});
    }
    return rows;
}

vorlik::CCustomPropertyListCtrl& ListOf(PropDlg& dialog) {
    return dialog.m_customTab.m_propertyList;
}

// Texts that a line of tab-separated text can hold only in quotes.
constexpr char kQuotedTexts[] = R"({
  "format": "korvex-drawing",
  "version": 1,
  "custom": [
    {"name": "Notes", "value": "first line\r\nsecond line\nthird"},
    {"name": "Pipe", "value": "5\" steel, \"galvanised\""},
    {"name": "Columns", "value": "a\tb\t\tc"},
    {"name": "Empty", "value": ""},
    {"name": "Spaced", "value": "  kept as typed  "}
  ]
}
)";

class PropDlgClipboard : public kxtest::PropDlgTest, public testing::WithParamInterface<const wchar_t*> {
protected:
    KxUiTaskDialogRecorder m_recorder;
};

// Every row selected and copied, deleted, and pasted into the empty list; then pasted once more
// over the rows it made. Cancel at the end: the host is asked for nothing but the reading.
TEST_P(PropDlgClipboard, EveryRowCopiedDeletedAndPastedBackComesBackAsItWas) {
    const std::wstring drawing = GetParam();
    if (drawing.empty()) {
        openFile(kQuotedTexts, L"quoted.dwg");
    } else {
        openCopyOf(drawing.c_str(), L"copy.dwg");
    }
    Rows original;
    const INT_PTR result = run({
        [&](PropDlg& dialog) {
            dialog.m_tab.SetActiveTab(kCustomPage);
            original = RowsOf(ListOf(dialog));
            ASSERT_FALSE(original.empty());
            ListOf(dialog).SetFocus();
            PostKeyHolding(ListOf(dialog).m_hWnd, {VK_CONTROL}, 'A');
            PostKeyHolding(ListOf(dialog).m_hWnd, {VK_CONTROL}, 'C');
        },
        [&](PropDlg& dialog) {
            HoldKeys({});
            PostKey(ListOf(dialog).m_hWnd, VK_DELETE);
        },
        [&](PropDlg& dialog) {
            EXPECT_EQ(ListOf(dialog).GetRowCount(), 0);
            PostKeyHolding(ListOf(dialog).m_hWnd, {VK_CONTROL}, 'V');
        },
        [&](PropDlg& dialog) {
            EXPECT_EQ(RowsOf(ListOf(dialog)), original);
            PostKeyHolding(ListOf(dialog).m_hWnd, {VK_CONTROL}, 'V');
        },
        [&](PropDlg& dialog) {
            HoldKeys({});
            EXPECT_EQ(RowsOf(ListOf(dialog)), original) << "pasted over themselves, the rows stay";
            EXPECT_TRUE(m_recorder.shown.empty()) << "no line was refused";
            kxtest::Close(dialog, IDCANCEL);
        },
    });
    EXPECT_EQ(result, IDCANCEL);
    for (const std::wstring& call : kxtest::HostCalls()) {
        EXPECT_FALSE(call.starts_with(L"set") || call.starts_with(L"add") || call.starts_with(L"delete"))
            << "Cancel discards the paste, but the host was asked to " << testing::PrintToString(call);
    }
}

INSTANTIATE_TEST_SUITE_P(Drawings, PropDlgClipboard,
                         testing::Values(L"site-plan.dwg", L"other-software.dwg", L"custom-properties.dwg", L""),
                         [](const testing::TestParamInfo<const wchar_t*>& info) {
                             // The file's name without its extension, its dash left out.
                             std::string name;
                             for (const wchar_t* c = info.param; *c && *c != L'.'; ++c) {
                                 if (*c != L'-') {
                                     name.push_back(static_cast<char>(*c));
                                 }
                             }
                             return name.empty() ? std::string("quotedtexts") : name;
                         });

}  // namespace
