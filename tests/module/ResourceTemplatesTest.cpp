// The dialog templates and strings of the built vorlikRes.dll and of each translation, loaded
// as the module loads them (data and image resources only): every control the module binds is
// there with the right kind, fields have labels with mnemonics, the tab order follows reading
// order, every label and button shows its whole text, and so does every label the module
// fills. A translation keeps the controls of the English layouts.
#include <windows.h>
#include <commctrl.h>
#include <gmock/gmock.h>
#include <algorithm>
#include <cwctype>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>
#include "framework/WindowText.h"
#include "resources/resource.h"
#include "tests/module/DataLibrary.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ResourceLibraryFiles.h"
#include "tests/support/TextFit.h"

namespace {

// ReadOnlyEdit: a value shown for reading and copying, without a border. CheckBox: a plain
// one, which a click does not toggle.
enum class Kind { Static, Edit, ReadOnlyEdit, PushButton, CheckBox, ListView, TabControl, Any };

struct ExpectedControl {
    int id;
    Kind kind;
};

// child says whether the template is a page that needs a parent window, which create then
// supplies; the others are made without an owner.
struct ExpectedTemplate {
    int id;
    bool child;
    std::vector<ExpectedControl> controls;
};

// Control ids are unique only within one template, so they are looked up per dialog: 1023 is a
// check box on the general page, an editable field on the summary page and a read-only one on the
// statistics page.
const std::vector<ExpectedTemplate> kTemplates = {
    {IDD_PROPERTIES,
     false,
     {{IDC_PROPERTIES_TAB, Kind::TabControl},
      {IDOK, Kind::PushButton},
      {IDCANCEL, Kind::PushButton},
      {ID_HELP, Kind::PushButton}}},
    {IDD_GENERAL_TAB,
     true,
     {{1016, Kind::ReadOnlyEdit},
      {1013, Kind::ReadOnlyEdit},
      {1014, Kind::ReadOnlyEdit},
      {1015, Kind::ReadOnlyEdit},
      {1018, Kind::ReadOnlyEdit},
      {1019, Kind::ReadOnlyEdit},
      {1020, Kind::ReadOnlyEdit},
      {1021, Kind::ReadOnlyEdit},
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
     {{1024, Kind::ReadOnlyEdit},
      {1025, Kind::ReadOnlyEdit},
      {1027, Kind::ReadOnlyEdit},
      {1022, Kind::ReadOnlyEdit},
      {1023, Kind::ReadOnlyEdit},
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

// Window class names ignore case, so the comparison does too: a control reporting "EDIT" still
// counts as "Edit".
bool sameClass(HWND window, const wchar_t* expected) {
    return CompareStringOrdinal(className(window).c_str(), -1, expected, -1, TRUE) == CSTR_EQUAL;
}

bool hasKind(HWND control, Kind kind) {
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    // The low bits of a button's style hold a type number, not separate flags, so they are
    // compared as a whole. BS_CHECKBOX is 2 and BS_AUTOCHECKBOX is 3; a bit test for 2 would
    // accept both, although the second toggles by itself.
    const LONG_PTR buttonType = style & BS_TYPEMASK;
    switch (kind) {
        case Kind::Static:
            return sameClass(control, L"Static");
        case Kind::Edit:
            return sameClass(control, L"Edit") && (style & ES_READONLY) == 0;
        case Kind::ReadOnlyEdit:
            // ES_AUTOHSCROLL is required so that a value longer than the box can still be scrolled
            // into view and copied.
            return sameClass(control, L"Edit") && (style & ES_READONLY) != 0 && (style & WS_BORDER) == 0 &&
                   (style & ES_AUTOHSCROLL) != 0;
        case Kind::PushButton:
            return sameClass(control, L"Button") && (buttonType == BS_PUSHBUTTON || buttonType == BS_DEFPUSHBUTTON);
        case Kind::CheckBox:
            return sameClass(control, L"Button") && buttonType == BS_CHECKBOX;
        case Kind::ListView:
            return sameClass(control, WC_LISTVIEWW);
        case Kind::TabControl:
            return sameClass(control, WC_TABCONTROLW);
        // The control only has to exist; its class is left open.
        case Kind::Any:
            return true;
    }
    // Reached only for a value outside the enumeration, since each enumerator returns above.
    return false;
}

// The letter after a single '&', folded to upper case, or 0.
wchar_t mnemonic(const std::wstring& text) {
    // Comparing i + 1 with the size keeps text[i + 1] in range and handles an empty text, where
    // size() - 1 would wrap around. A lone '&' at the end therefore marks nothing.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == L'&') {
            if (text[i + 1] != L'&') {
                return static_cast<wchar_t>(std::towupper(text[i + 1]));
            }
            // A doubled '&' is a literal ampersand, so its second half is skipped. In "R&&D &x"
            // the pair at 1 and 2 is passed over and the '&' at 5 gives X.
            ++i;
        }
    }
    return 0;
}

// A label's words as a screen reader speaks them: no mnemonic mark, no colon at the end.
std::wstring spokenLabel(std::wstring label) {
    std::erase(label, L'&');
    if (label.ends_with(L':')) {
        label.pop_back();
    }
    return label;
}

// Lists direct children only. A dialog creates its controls in template order, each below the one
// before, so this order is also the order in which Tab and the mnemonics move on.
std::vector<HWND> childrenInZOrder(HWND dialog) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

// The box the control's own font gives text drawn as format says, in a box width wide: one
// line grows to the right, a wrapped text downwards. Mnemonic marks are left out unless the
// format says DT_NOPREFIX.
RECT textExtent(HWND control, const std::wstring& text, UINT format, LONG width = 0) {
    HDC dc = GetDC(control);
    // A fresh device context holds the system font, whose widths differ from the dialog's, so the
    // control's font must be selected before measuring.
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT extent{0, 0, width, 0};
    // DT_CALCRECT draws nothing and only adjusts extent. When wrapping, a single word wider than
    // the box widens extent.right beyond the width passed in.
    DrawTextW(dc, text.c_str(), -1, &extent, DT_CALCRECT | format);
    // The control owns its font, so the device context gets its previous one back before it is
    // released.
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return extent;
}

// A control as a layout defines it, apart from where it is and what it says.
struct ControlShape {
    int id;
    std::wstring className;
    LONG_PTR style;
    LONG_PTR extendedStyle;
    bool operator==(const ControlShape&) const = default;
};

// googletest finds this overload by argument-dependent lookup and uses it when shapes differ.
// Styles are printed in hexadecimal, and std::dec then restores the stream for the next id.
void PrintTo(const ControlShape& shape, std::ostream* out) {
    *out << "{id " << shape.id << ", " << testing::PrintToString(shape.className) << ", style 0x" << std::hex
         << shape.style << ", extended 0x" << shape.extendedStyle << std::dec << "}";
}

// FALSE leaves each message to the default dialog handling, and in answer to WM_INITDIALOG it
// keeps the system from setting the focus.
INT_PTR CALLBACK quietDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// Dialogs made straight from the data-file handles of resource libraries, destroyed at the end.
class TemplateDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The tab and list view classes must be registered before a template names them; otherwise
        // creating that control fails, and the whole dialog with it.
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
    }

    void SetUp() override {
        // Never shown: it exists because a child template cannot be created without a parent
        // window.
        m_parent = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 600, 600, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_parent, nullptr);
    }

    void TearDown() override {
        // Dialogs go before the parent. Destroying the parent first would destroy its child pages
        // with it and leave stale handles in m_dialogs.
        for (HWND dialog : m_dialogs) {
            DestroyWindow(dialog);
        }
        DestroyWindow(m_parent);
    }

    HWND create(HMODULE library, int templateId, bool child) {
        HWND dialog =
            CreateDialogParamW(library, MAKEINTRESOURCEW(templateId), child ? m_parent : nullptr, quietDialogProc, 0);
        // A failed creation is not recorded but returned as null, for the calling test to assert
        // on.
        if (dialog != nullptr) {
            m_dialogs.push_back(dialog);
        }
        return dialog;
    }

    HWND m_parent = nullptr;
    std::vector<HWND> m_dialogs;
};

// The same for each built library in turn.
class ResourceTemplates : public TemplateDialogs, public testing::WithParamInterface<kxtest::ResourceLibraryFile> {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with a
        // null library handle.
        ASSERT_NE(m_library.get(), nullptr);
        TemplateDialogs::SetUp();
    }

    HWND create(int templateId, bool child) { return TemplateDialogs::create(m_library.get(), templateId, child); }

    const vorlik::LibraryHandle m_library = kxtest::loadDataLibrary(kxtest::programFolder() + GetParam().path);
};

TEST_P(ResourceTemplates, EveryTemplateHoldsTheControlsTheModuleBinds) {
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

TEST_P(ResourceTemplates, EveryFieldHasALabelWithAMnemonicJustBeforeIt) {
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
            const std::wstring label = AfxGetWindowText(children[i - 1]);
            EXPECT_NE(mnemonic(label), 0);
            // A screen reader names an edit by the label before it, a list by its own text,
            // which must say what the label says.
            if (sameClass(children[i], WC_LISTVIEWW)) {
                EXPECT_EQ(AfxGetWindowText(children[i]), spokenLabel(label));
            }
        }
    }
}

// Within the properties dialog a page's mnemonics share the keyboard with the dialog's buttons.
TEST_P(ResourceTemplates, MnemonicsAreUniqueWithinWhatIsShownTogether) {
    // Each group is checked by itself, so two pages may use the same letter, but no page may reuse
    // one of the properties dialog's own.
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
        // A multiset keeps repeats, so a letter used twice is visited twice and reported twice.
        for (wchar_t letter : letters) {
            EXPECT_EQ(letters.count(letter), 1u)
                << "template " << group.back() << " letter " << static_cast<char>(letter);
        }
    }
}

TEST_P(ResourceTemplates, TabOrderFollowsReadingOrder) {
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
        // Starts at the second stop, so a template with one tab stop or none has nothing to
        // compare.
        for (std::size_t i = 1; i < stops.size(); ++i) {
            const RECT& before = stops[i - 1];
            const RECT& after = stops[i];
            // With tops of 100 and 103 the controls share a row, and the second must lie further
            // right; with 100 and 105 it is on the next row and may start anywhere. A stop more
            // than 4 pixels higher than the one before fails both conditions.
            const bool nextRow = after.top > before.top + kSameRow;
            const bool sameRowToTheRight = std::abs(after.top - before.top) <= kSameRow && after.left > before.left;
            EXPECT_TRUE(nextRow || sameRowToTheRight) << "tab stop " << i;
        }
    }
}

// A translation's longer texts need wider controls: none may be cut off.
TEST_P(ResourceTemplates, EveryLabelAndButtonShowsItsWholeText) {
    for (const ExpectedTemplate& expected : kTemplates) {
        SCOPED_TRACE("template " + std::to_string(expected.id));
        HWND dialog = create(expected.id, expected.child);
        ASSERT_NE(dialog, nullptr);
        EXPECT_THAT(kxtest::CutTexts(dialog), testing::IsEmpty());
    }
}

TEST_P(ResourceTemplates, PropertiesDialogIsResizable) {
    HWND dialog = create(IDD_PROPERTIES, false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(GetWindowLongPtrW(dialog, GWL_STYLE) & WS_THICKFRAME, 0);
}

TEST_P(ResourceTemplates, AddDialogStartsWithTheNameAndConfirmsWithOk) {
    HWND dialog = create(IDD_ADD_CUSTOM_PROPERTY, false);
    ASSERT_NE(dialog, nullptr);
    // With no starting control the search yields the dialog's first tab stop, which is where
    // typing begins.
    HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetDlgCtrlID(first), IDC_ADD_NAME);
    const LRESULT defaultButton = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    // The answer packs two values: the high word says whether there is a default button, and only
    // then is the low word its id.
    EXPECT_EQ(HIWORD(defaultButton), DC_HASDEFID);
    EXPECT_EQ(LOWORD(defaultButton), IDOK);
}

TEST_P(ResourceTemplates, EveryStringTheModuleUsesLoadsFromTheDataHandle) {
    std::vector<int> ids = {IDS_DWGPROPS_LOCAL_NAME};
    for (int id = IDS_COMMIT_FAILED; id <= IDS_NAME_ERROR_TEXT; ++id) {
        ids.push_back(id);
    }
    for (int id = IDS_PASTE_TITLE; id <= IDS_MENU_SELECT_ALL; ++id) {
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

// Texts the module puts into labels of a fixed size fit them, wrapped where the label wraps.
TEST_P(ResourceTemplates, TextsTheModuleShowsFitTheirLabels) {
    struct ShownText {
        int templateId;
        int label;
        int string;
    };
    for (const ShownText& shown : {ShownText{IDD_STATISTICS_TAB, IDC_STATS_NOTICE, IDS_OTHER_SOFTWARE_NOTICE},
                                   ShownText{IDD_GENERAL_TAB, IDC_GENERAL_FILE_TYPE, IDS_FILE_TYPE}}) {
        SCOPED_TRACE("string " + std::to_string(shown.string));
        HWND dialog = create(shown.templateId, true);
        ASSERT_NE(dialog, nullptr);
        HWND label = GetDlgItem(dialog, shown.label);
        ASSERT_NE(label, nullptr);
        wchar_t text[512] = {};
        ASSERT_GT(LoadStringW(m_library.get(), static_cast<UINT>(shown.string), text, 512), 0);
        RECT client{};
        GetClientRect(label, &client);
        // A client rectangle starts at 0,0, so client.right is the width available for wrapping.
        // DT_NOPREFIX measures an '&' as a visible character.
        const RECT extent = textExtent(label, text, DT_WORDBREAK | DT_NOPREFIX, client.right);
        // Wrapping cannot break inside a word, so this check catches one word too wide for the
        // label, while the next catches too many lines.
        EXPECT_LE(extent.right, client.right);
        EXPECT_LE(extent.bottom, client.bottom) << "the wrapped text is cut off below";
    }
}

// The Custom list's context menu: each command has a letter of its own, and each shortcut
// the list answers is shown after a tab.
TEST_P(ResourceTemplates, TheContextMenusCommandsHaveLettersOfTheirOwnAndShowTheirShortcuts) {
    std::multiset<wchar_t> letters;
    int shortcuts = 0;
    for (int id = IDS_MENU_ADD; id <= IDS_MENU_SELECT_ALL; ++id) {
        wchar_t text[128] = {};
        ASSERT_GT(LoadStringW(m_library.get(), static_cast<UINT>(id), text, 128), 0) << "string " << id;
        const std::wstring command = text;
        EXPECT_NE(mnemonic(command), 0) << "string " << id;
        letters.insert(mnemonic(command));
        shortcuts += command.find(L'\t') != std::wstring::npos ? 1 : 0;
    }
    for (wchar_t letter : letters) {
        EXPECT_EQ(letters.count(letter), 1u) << "letter " << static_cast<char>(letter);
    }
    EXPECT_EQ(shortcuts, IDS_MENU_SELECT_ALL - IDS_MENU_ADD) << "every command but Add has a shortcut";
}

INSTANTIATE_TEST_SUITE_P(Libraries, ResourceTemplates, testing::ValuesIn(kxtest::kResourceLibraryFiles),
                         kxtest::languageOf);

// A translation keeps every control of the English layouts, in their order, of their class
// and styles: only where they are and what they say differ.
using ResourceTranslations = TemplateDialogs;

// Position and text are left out on purpose, as a translation may change both.
std::vector<ControlShape> controlShapes(HWND dialog) {
    std::vector<ControlShape> shapes;
    for (HWND control : childrenInZOrder(dialog)) {
        shapes.push_back({GetDlgCtrlID(control), className(control), GetWindowLongPtrW(control, GWL_STYLE),
                          GetWindowLongPtrW(control, GWL_EXSTYLE)});
    }
    return shapes;
}

TEST_F(ResourceTranslations, KeepTheControlsOfTheEnglishLayouts) {
    const std::span<const kxtest::ResourceLibraryFile> files(kxtest::kResourceLibraryFiles);
    const vorlik::LibraryHandle english = kxtest::loadDataLibrary(kxtest::programFolder() + files.front().path);
    ASSERT_NE(english.get(), nullptr);
    for (const kxtest::ResourceLibraryFile& file : files.subspan(1)) {
        SCOPED_TRACE(file.language);
        const vorlik::LibraryHandle translation = kxtest::loadDataLibrary(kxtest::programFolder() + file.path);
        ASSERT_NE(translation.get(), nullptr);
        for (const ExpectedTemplate& expected : kTemplates) {
            SCOPED_TRACE("template " + std::to_string(expected.id));
            HWND original = create(english.get(), expected.id, expected.child);
            HWND translated = create(translation.get(), expected.id, expected.child);
            ASSERT_NE(original, nullptr);
            ASSERT_NE(translated, nullptr);
            EXPECT_EQ(GetWindowLongPtrW(translated, GWL_STYLE), GetWindowLongPtrW(original, GWL_STYLE));
            EXPECT_EQ(controlShapes(translated), controlShapes(original));
        }
    }
}

}  // namespace
