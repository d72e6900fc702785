// What a screen reader names each control of the four pages and of the Add dialog, as the
// platform's accessibility layer reports it: the label a person sees beside a field, the own
// text of a button or check box, and for the Custom list the text it was given for that.
#include <gmock/gmock.h>

#include <windows.h>
// After windows.h, which they need.
#include <oleacc.h>

#include <string>
#include <vector>

#include "dialogs/AddCustomProperty.h"
#include "resources/resource.h"
#include "tests/dialogs/PageHost.h"
#include "tests/support/ModalSteps.h"

namespace kxtest {
namespace {

using kxtest::RunSteps;

// The accessible name of the control's client object; "<none>" when it has none.
std::wstring AccessibleName(HWND control) {
    IAccessible* accessible = nullptr;
    // OBJID_CLIENT asks for the control's content rather than its window frame; the constant is
    // negative, hence the cast to the unsigned parameter. On success this function holds a
    // reference, which the Release below gives back.
    if (FAILED(::AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                            reinterpret_cast<void**>(&accessible)))) {
        // A text of its own, so that a failed comparison tells a window without an accessible
        // object from an object without a name.
        return L"<no accessible object>";
    }
    // An accessible object can also speak for child elements, so the call takes a child id in a
    // VARIANT; CHILDID_SELF as a VT_I4 means the control itself.
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT named = accessible->get_accName(self, &name);
    accessible->Release();
    // get_accName answers S_FALSE, a success code, when there is no name, so the result is
    // compared with S_OK. The BSTR belongs to this function and outlives the Release; its text is
    // copied here before it is freed.
    const std::wstring text = named == S_OK && name ? std::wstring(name, ::SysStringLen(name)) : L"<none>";
    ::SysFreeString(name);
    return text;
}

struct Named {
    int id;
    std::wstring name;
};

// COM for the thread while the test runs.
class AccessibleNames : public DialogTest {
protected:
    // S_FALSE, for a thread on which COM is already initialised, passes as well, and it too has to
    // be balanced by the CoUninitialize in TearDown.
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
    void TearDown() override { ::CoUninitialize(); }

    // A missing control ends this list, because ASSERT_NE returns from the helper, but the caller
    // goes on to its next page. A wrong name is recorded and the remaining controls are still
    // compared.
    static void ExpectNames(const CWnd& dialog, const std::vector<Named>& controls) {
        for (const Named& control : controls) {
            const HWND window = ::GetDlgItem(dialog.m_hWnd, control.id);
            ASSERT_NE(window, nullptr) << control.id;
            // The id goes into the message because the name alone can be ambiguous: "Created:" is
            // expected on two pages.
            EXPECT_EQ(AccessibleName(window), control.name) << "control " << control.id;
        }
    }
};

TEST_F(AccessibleNames, EveryControlOfThePagesIsNamedByWhatAPersonSeesForIt) {
    PageHost host;
    host.rows = {{L"Client", L"Harbour Works"}};
    RunSteps(host, {[&] {
                 // One step covers the four pages without switching between them, so the window of
                 // each page must already exist here, shown or not.
                 ExpectNames(host.m_general, {{IDC_GENERAL_FILE_NAME, L"File name:"},
                                              {IDC_GENERAL_FILE_TYPE, L"Type:"},
                                              {IDC_GENERAL_LOCATION, L"Location:"},
                                              {IDC_GENERAL_SIZE, L"Size:"},
                                              {IDC_GENERAL_MSDOS_NAME, L"MS-DOS name:"},
                                              {IDC_GENERAL_CREATED, L"Created:"},
                                              {IDC_GENERAL_MODIFIED, L"Modified:"},
                                              {IDC_GENERAL_ACCESSED, L"Accessed:"},
                                              {IDC_GENERAL_READ_ONLY, L"Read-only"},
                                              {IDC_GENERAL_HIDDEN, L"Hidden"},
                                              {IDC_GENERAL_ARCHIVE, L"Archive"},
                                              {IDC_GENERAL_SYSTEM, L"System"}});
                 ExpectNames(host.m_summary, {{IDC_SUMMARY_TITLE, L"Title:"},
                                              {IDC_SUMMARY_SUBJECT, L"Subject:"},
                                              {IDC_SUMMARY_AUTHOR, L"Author:"},
                                              {IDC_SUMMARY_KEYWORDS, L"Keywords:"},
                                              {IDC_SUMMARY_COMMENTS, L"Comments:"},
                                              {IDC_SUMMARY_HYPERLINK_BASE, L"Hyperlink base:"}});
                 ExpectNames(host.m_stats, {{IDC_STATS_CREATED, L"Created:"},
                                            {IDC_STATS_MODIFIED, L"Last updated:"},
                                            {IDC_STATS_LAST_SAVED_BY, L"Last saved by:"},
                                            {IDC_STATS_REVISION, L"Revision number:"},
                                            {IDC_STATS_EDITING_TIME, L"Total editing time:"}});
                 ExpectNames(host.m_custom, {{IDC_CUSTOM_LIST, L"Custom properties"},
                                             {IDC_CUSTOM_ADD, L"Add..."},
                                             {IDC_CUSTOM_DELETE, L"Delete"}});
                 host.EndDialog(IDOK);
             }});
}

TEST_F(AccessibleNames, EveryControlOfTheAddDialogIsNamedByWhatAPersonSeesForIt) {
    vorlik::CAddCustomProperty add;
    // The dialog runs by itself, with no Custom page behind it, and is ended directly once its
    // labels are compared.
    RunSteps(add, {[&] {
                 ExpectNames(
                     add, {{IDC_ADD_NAME, L"Name:"}, {IDC_ADD_VALUE, L"Value:"}, {IDOK, L"OK"}, {IDCANCEL, L"Cancel"}});
                 add.EndDialog(IDCANCEL);
             }});
}

}  // namespace
}  // namespace kxtest
