// The dialog templates and strings of the built vorlikRes.dll, loaded as the module loads it
// (data and image resources only): every control the module binds is there with the right
// kind, fields have labels with mnemonics, the tab order follows reading order.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cwctype>
#include <set>
#include <string>
#include <vector>
#include "framework/WindowText.h"
#include "resources/resource.h"
#include "tests/module/DataLibrary.h"
#include "tests/module/ProgramFolder.h"

namespace {

enum class Kind { Static, Edit, PushButton, CheckBox, ListView, TabControl, Any };

struct ExpectedControl {
    int id;
    Kind kind;
};

struct ExpectedTemplate {
    int id;
    bool child;
    std::vector<ExpectedControl> controls;
};

const std::vector<ExpectedTemplate> kTemplates = {
    {IDD_PROPERTIES,
     false,
     {{IDC_PROPERTIES_TAB, Kind::TabControl},
      {IDOK, Kind::PushButton},
      {IDCANCEL, Kind::PushButton},
      {ID_HELP, Kind::PushButton}}},
    {IDD_GENERAL_TAB,
     true,
     {{1016, Kind::Static},
      {1013, Kind::Static},
      {1014, Kind::Static},
      {1015, Kind::Static},
      {1018, Kind::Static},
      {1019, Kind::Static},
      {1020, Kind::Static},
      {1021, Kind::Static},
      {1022, Kind::CheckBox},
      {1023, Kind::CheckBox},
      {1024, Kind::CheckBox},
      {1025, Kind::CheckBox}}},
    {IDD_SUMMARY_TAB,
     true,
     {{1023, Kind::Edit},
      {1024, Kind::Edit},
      {1025, Kind::Edit},
      {1026, Kind::Edit},
      {1027, Kind::Edit},
      {1028, Kind::Edit},
      {1066, Kind::Any}}},
    {IDD_STATISTICS_TAB,
     true,
     {{1024, Kind::Static},
      {1025, Kind::Static},
      {1027, Kind::Static},
      {1022, Kind::Static},
      {1023, Kind::Static},
      {1073, Kind::Static}}},
    {IDD_CUSTOM_TAB, true, {{1076, Kind::ListView}, {1079, Kind::PushButton}, {1078, Kind::PushButton}}},
    {IDD_ADD_CUSTOM_PROPERTY,
     false,
     {{1080, Kind::Edit}, {1081, Kind::Edit}, {IDOK, Kind::PushButton}, {IDCANCEL, Kind::PushButton}}},
};

std::wstring className(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

bool sameClass(HWND window, const wchar_t* expected) {
    return CompareStringOrdinal(className(window).c_str(), -1, expected, -1, TRUE) == CSTR_EQUAL;
}

bool hasKind(HWND control, Kind kind) {
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    const LONG_PTR buttonType = style & BS_TYPEMASK;
    switch (kind) {
        case Kind::Static:
            return sameClass(control, L"Static");
        case Kind::Edit:
            return sameClass(control, L"Edit");
        case Kind::PushButton:
            return sameClass(control, L"Button") && (buttonType == BS_PUSHBUTTON || buttonType == BS_DEFPUSHBUTTON);
        case Kind::CheckBox:
            return sameClass(control, L"Button") && (buttonType == BS_AUTOCHECKBOX || buttonType == BS_CHECKBOX);
        case Kind::ListView:
            return sameClass(control, WC_LISTVIEWW);
        case Kind::TabControl:
            return sameClass(control, WC_TABCONTROLW);
        case Kind::Any:
            return true;
    }
    return false;
}

// The letter after a single '&', folded to upper case, or 0.
wchar_t mnemonic(const std::wstring& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == L'&') {
            if (text[i + 1] != L'&') {
                return static_cast<wchar_t>(std::towupper(text[i + 1]));
            }
            ++i;
        }
    }
    return 0;
}

std::vector<HWND> childrenInZOrder(HWND dialog) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

INT_PTR CALLBACK quietDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

class ResourceTemplates : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
    }

    void SetUp() override {
        ASSERT_NE(m_library.get(), nullptr);
        m_parent = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 600, 600, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_parent, nullptr);
    }

    void TearDown() override {
        for (HWND dialog : m_dialogs) {
            DestroyWindow(dialog);
        }
        DestroyWindow(m_parent);
    }

    // A dialog made straight from the data-file handle of the library.
    HWND create(int templateId, bool child) {
        HWND dialog = CreateDialogParamW(m_library.get(), MAKEINTRESOURCEW(templateId), child ? m_parent : nullptr,
                                         quietDialogProc, 0);
        if (dialog != nullptr) {
            m_dialogs.push_back(dialog);
        }
        return dialog;
    }

    const vorlik::LibraryHandle m_library =
        testing_support::loadDataLibrary(testing_support::programFolder() + L"vorlikRes.dll");
    HWND m_parent = nullptr;
    std::vector<HWND> m_dialogs;
};

TEST_F(ResourceTemplates, EveryTemplateHoldsTheControlsTheModuleBinds) {
    for (const ExpectedTemplate& expected : kTemplates) {
        SCOPED_TRACE("template " + std::to_string(expected.id));
        HWND dialog = create(expected.id, expected.child);
        ASSERT_NE(dialog, nullptr);
        for (const ExpectedControl& control : expected.controls) {
            SCOPED_TRACE("control " + std::to_string(control.id));
            HWND window = GetDlgItem(dialog, control.id);
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(hasKind(window, control.kind)) << "class " << testing::PrintToString(className(window));
        }
    }
}

TEST_F(ResourceTemplates, EveryFieldHasALabelWithAMnemonicJustBeforeIt) {
    for (const ExpectedTemplate& expected : kTemplates) {
        SCOPED_TRACE("template " + std::to_string(expected.id));
        HWND dialog = create(expected.id, expected.child);
        ASSERT_NE(dialog, nullptr);
        const std::vector<HWND> children = childrenInZOrder(dialog);
        for (std::size_t i = 0; i < children.size(); ++i) {
            const bool field = sameClass(children[i], L"Edit") || sameClass(children[i], WC_LISTVIEWW);
            if (!field) {
                continue;
            }
            SCOPED_TRACE("field " + std::to_string(GetDlgCtrlID(children[i])));
            ASSERT_GT(i, 0u);
            EXPECT_TRUE(sameClass(children[i - 1], L"Static"));
            EXPECT_NE(mnemonic(AfxGetWindowText(children[i - 1])), 0);
        }
    }
}

// Within the properties dialog a page's mnemonics share the keyboard with the dialog's buttons.
TEST_F(ResourceTemplates, MnemonicsAreUniqueWithinWhatIsShownTogether) {
    const std::vector<std::vector<int>> shownTogether = {{IDD_PROPERTIES, IDD_GENERAL_TAB},
                                                         {IDD_PROPERTIES, IDD_SUMMARY_TAB},
                                                         {IDD_PROPERTIES, IDD_STATISTICS_TAB},
                                                         {IDD_PROPERTIES, IDD_CUSTOM_TAB},
                                                         {IDD_ADD_CUSTOM_PROPERTY}};
    for (const std::vector<int>& group : shownTogether) {
        std::multiset<wchar_t> letters;
        for (int templateId : group) {
            const bool child = templateId != IDD_PROPERTIES && templateId != IDD_ADD_CUSTOM_PROPERTY;
            HWND dialog = create(templateId, child);
            ASSERT_NE(dialog, nullptr);
            for (HWND control : childrenInZOrder(dialog)) {
                if (const wchar_t letter = mnemonic(AfxGetWindowText(control))) {
                    letters.insert(letter);
                }
            }
        }
        for (wchar_t letter : letters) {
            EXPECT_EQ(letters.count(letter), 1u)
                << "template " << group.back() << " letter " << static_cast<char>(letter);
        }
    }
}

TEST_F(ResourceTemplates, TabOrderFollowsReadingOrder) {
    constexpr LONG kSameRow = 4;  // pixels: controls of one row may differ a little in height
    for (const ExpectedTemplate& expected : kTemplates) {
        SCOPED_TRACE("template " + std::to_string(expected.id));
        HWND dialog = create(expected.id, expected.child);
        ASSERT_NE(dialog, nullptr);
        std::vector<RECT> stops;
        for (HWND control : childrenInZOrder(dialog)) {
            if ((GetWindowLongPtrW(control, GWL_STYLE) & WS_TABSTOP) != 0) {
                RECT rect;
                GetWindowRect(control, &rect);
                stops.push_back(rect);
            }
        }
        for (std::size_t i = 1; i < stops.size(); ++i) {
            const RECT& before = stops[i - 1];
            const RECT& after = stops[i];
            const bool nextRow = after.top > before.top + kSameRow;
            const bool sameRowToTheRight = std::abs(after.top - before.top) <= kSameRow && after.left > before.left;
            EXPECT_TRUE(nextRow || sameRowToTheRight) << "tab stop " << i;
        }
    }
}

TEST_F(ResourceTemplates, PropertiesDialogIsResizable) {
    HWND dialog = create(IDD_PROPERTIES, false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(GetWindowLongPtrW(dialog, GWL_STYLE) & WS_THICKFRAME, 0);
}

TEST_F(ResourceTemplates, AddDialogStartsWithTheNameAndConfirmsWithOk) {
    HWND dialog = create(IDD_ADD_CUSTOM_PROPERTY, false);
    ASSERT_NE(dialog, nullptr);
    HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetDlgCtrlID(first), IDC_ADD_NAME);
    const LRESULT defaultButton = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    EXPECT_EQ(HIWORD(defaultButton), DC_HASDEFID);
    EXPECT_EQ(LOWORD(defaultButton), IDOK);
}

TEST_F(ResourceTemplates, EveryStringTheModuleUsesLoadsFromTheDataHandle) {
    std::vector<int> ids = {IDS_DWGPROPS_LOCAL_NAME};
    for (int id = IDS_COMMIT_FAILED; id <= IDS_NAME_ERROR_TEXT; ++id) {
        ids.push_back(id);
    }
    for (int id : ids) {
        wchar_t text[512] = {};
        EXPECT_GT(LoadStringW(m_library.get(), static_cast<UINT>(id), text, 512), 0) << "string " << id;
    }
    wchar_t nameRules[512] = {};
    LoadStringW(m_library.get(), IDS_NAME_ERROR_TEXT, nameRules, 512);
    EXPECT_NE(std::wstring(nameRules).find(L'"'), std::wstring::npos) << "the quote is one of the refused characters";
}

}  // namespace
