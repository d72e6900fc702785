// Remembered dialog settings: 32-bit values under the dialog name, kept across openings,
// apart between settings roots and dialog names, and the size of a resizable dialog.
#include <gmock/gmock.h>

#include "host/KxUiDialog.h"
#include "tests/support/DialogSettingsRoot.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/SampleDialogIds.h"

namespace {

using kxtest::RunSteps;

// The name is set in the constructor, so settings can be read and written on a dialog that is not
// open, as several tests here do.
class NamedDialog : public CKxUiDialog {
public:
    explicit NamedDialog(const wchar_t* name) : CKxUiDialog(IDD_KT_RESIZABLE) { SetDialogName(name); }
};

// Measures the outer window with its frame, the same size that SetWindowPos takes, so the results
// can be compared directly.
SIZE WindowSize(HWND window) {
    RECT r{};
    ::GetWindowRect(window, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

TEST(DialogData, IsKeptAcrossOpeningsAsDwordValuesUnderTheDialogName) {
    kxtest::DialogSettingsRoot root;
    NamedDialog first(L"Sample");
    RunSteps(first, {[&] {
                 EXPECT_TRUE(first.SetDialogData(L"ActiveTab", 3));
                 // The largest 32-bit value must come back whole: no value is set aside to mean
                 // that nothing is stored, and none is cut to a signed range.
                 EXPECT_TRUE(first.SetDialogData(L"Widest", 0xFFFFFFFFu));
                 first.EndDialog(IDOK);
             }});

    NamedDialog second(L"Sample");
    DWORD activeTab = 0;
    DWORD widest = 0;
    RunSteps(second, {[&] {
                 EXPECT_TRUE(second.GetDialogData(L"ActiveTab", activeTab));
                 EXPECT_TRUE(second.GetDialogData(L"Widest", widest));
                 second.EndDialog(IDOK);
             }});
    EXPECT_EQ(activeTab, 3u);
    EXPECT_EQ(widest, 0xFFFFFFFFu);

    // The host's settings layout: HKCU\<root>\<dialog name>, one REG_DWORD per key.
    DWORD stored = 0;
    DWORD size = sizeof(stored);
    // RRF_RT_REG_DWORD makes the read fail for a value of another type, so success also proves the
    // type.
    EXPECT_EQ(::RegGetValueW(HKEY_CURRENT_USER, (root.key() + L"\\Sample").c_str(), L"ActiveTab", RRF_RT_REG_DWORD,
                             nullptr, &stored, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(stored, 3u);
}

TEST(DialogData, GetLeavesTheValueUntouchedWhenNothingIsStored) {
    kxtest::DialogSettingsRoot root;
    NamedDialog dialog(L"Sample");
    // A marker that differs from 0, so that a failed read which cleared the output would be
    // noticed.
    DWORD value = 42;
    EXPECT_FALSE(dialog.GetDialogData(L"Never", value));
    EXPECT_EQ(value, 42u);

    // A value of another type under the key is not a stored setting either.
    const std::wstring key = root.key() + L"\\Sample";
    // The digit and its terminator take 4 bytes, exactly as many as a DWORD. A reader that checked
    // only the size would accept this text; the type has to be checked.
    const wchar_t text[] = L"7";
    ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Text", REG_SZ, text, sizeof(text)), ERROR_SUCCESS);
    EXPECT_FALSE(dialog.GetDialogData(L"Text", value));
    EXPECT_EQ(value, 42u);
}

TEST(DialogData, IsApartBetweenRootsAndBetweenDialogNames) {
    kxtest::DialogSettingsRoot first;
    NamedDialog sample(L"Sample");
    NamedDialog other(L"Other");
    ASSERT_TRUE(sample.SetDialogData(L"Key", 1));
    DWORD value = 0;
    EXPECT_FALSE(other.GetDialogData(L"Key", value));
    {
        // The dialogs were made before this root, yet their calls now go to it: the root is looked
        // up at each call and not kept from construction. When the block ends, the first root is
        // in force again.
        kxtest::DialogSettingsRoot second;
        EXPECT_FALSE(sample.GetDialogData(L"Key", value));
        ASSERT_TRUE(sample.SetDialogData(L"Key", 2));
        EXPECT_TRUE(sample.GetDialogData(L"Key", value));
        EXPECT_EQ(value, 2u);
    }
    // The 2 written in the inner block must not have replaced the 1 stored under the first root.
    EXPECT_TRUE(sample.GetDialogData(L"Key", value));
    EXPECT_EQ(value, 1u);
}

TEST(DialogData, NeedsAPlainDialogName) {
    kxtest::DialogSettingsRoot root;
    // An empty name would put the values straight into the root, and a backslash would make a
    // nested key. Both are refused for reading as well as for writing.
    for (const wchar_t* name : {L"", L"Outer\\Inner"}) {
        NamedDialog dialog(name);
        DWORD value = 5;
        EXPECT_FALSE(dialog.SetDialogData(L"Key", 1)) << "name: " << testing::PrintToString(std::wstring(name));
        EXPECT_FALSE(dialog.GetDialogData(L"Key", value));
        EXPECT_EQ(value, 5u);
    }
    HKEY key = nullptr;
    // A refused write must not leave a half-made key behind either.
    EXPECT_NE(::RegOpenKeyExW(HKEY_CURRENT_USER, (root.key() + L"\\Outer").c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
}

TEST(DialogData, AResizableDialogOpensAtItsLastSizeNeverBelowItsTemplate) {
    kxtest::DialogSettingsRoot root;
    SIZE templateSize{};
    SIZE resized{};
    NamedDialog first(L"Sized");
    RunSteps(first, {[&] {
                 templateSize = WindowSize(first.m_hWnd);
                 resized = SIZE{templateSize.cx + 80, templateSize.cy + 40};
                 first.SetWindowPos(nullptr, 0, 0, resized.cx, resized.cy, SWP_NOMOVE | SWP_NOZORDER);
                 // Closed with Cancel on purpose: the size is remembered whichever way the dialog
                 // is left.
                 first.EndDialog(IDCANCEL);
             }});

    NamedDialog second(L"Sized");
    SIZE reopened{};
    RunSteps(second, {[&] {
                 reopened = WindowSize(second.m_hWnd);
                 second.EndDialog(IDOK);
             }});
    EXPECT_EQ(reopened.cx, resized.cx);
    EXPECT_EQ(reopened.cy, resized.cy);

    // A stored size below the template, as an older layout of the dialog may have left.
    NamedDialog third(L"Sized");
    // The dialog keeps its size under these two value names. They are written before it opens,
    // because the size is taken from them on opening; 20 by 20 must then be raised to the
    // template's size.
    third.SetDialogData(L"WindowWidth", 20);
    third.SetDialogData(L"WindowHeight", 20);
    SIZE small{};
    RunSteps(third, {[&] {
                 small = WindowSize(third.m_hWnd);
                 third.EndDialog(IDOK);
             }});
    EXPECT_EQ(small.cx, templateSize.cx);
    EXPECT_EQ(small.cy, templateSize.cy);
}

}  // namespace
