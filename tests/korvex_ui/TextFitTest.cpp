// The host's sample dialogs at the display DPI of the run (each dialog test program runs at
// 96 and at 144): every label and button shows its whole text, on every page, and the list's
// columns share the list's width between them.
#include <gmock/gmock.h>

#include <utility>

#include "host/KxUiDialog.h"
#include "tests/support/DialogSettingsRoot.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/SampleDialogIds.h"
#include "tests/support/TabbedSample.h"
#include "tests/support/TextFit.h"

namespace {

using kxtest::CutTexts;
using kxtest::RunModal;
using testing::IsEmpty;

class TextFit : public testing::Test {
protected:
    kxtest::DialogSettingsRoot m_root;
};

TEST_F(TextFit, TheTabbedDialogAndEachOfItsPagesShowEveryTextWhole) {
    kxtest::TabbedSample dialog;
    RunModal(dialog, [&](CDialog&) {
        EXPECT_THAT(CutTexts(dialog.m_hWnd), IsEmpty()) << "the dialog";
        const std::pair<const char*, const CWnd*> pages[] = {
            {"form", &dialog.m_form}, {"list", &dialog.m_list}, {"plain", &dialog.m_plain}};
        for (const auto& [name, page] : pages) {
            EXPECT_THAT(CutTexts(page->m_hWnd), IsEmpty()) << name;
        }
        const HWND list = dialog.m_list.m_rows.m_hWnd;
        RECT client{};
        ::GetClientRect(list, &client);
        EXPECT_EQ(ListView_GetColumnWidth(list, 0) + ListView_GetColumnWidth(list, 1), client.right);
        dialog.EndDialog(IDOK);
    });
}

TEST_F(TextFit, ThePlainDialogsShowEveryTextWhole) {
    for (UINT id : {IDD_KT_RESIZABLE, IDD_KT_LIST}) {
        SCOPED_TRACE("template " + std::to_string(id));
        CKxUiDialog dialog(id);
        RunModal(dialog, [&](CDialog&) {
            EXPECT_THAT(CutTexts(dialog.m_hWnd), IsEmpty());
            dialog.EndDialog(IDOK);
        });
    }
}

}  // namespace
