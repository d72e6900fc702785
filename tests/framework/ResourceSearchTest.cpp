// The resource search: the current resource handle first, then the chain of extension
// entries (newest first, modules before system entries), then the program; withdrawn and
// freed libraries are never reached. Libraries are loaded as data files, as the module
// loads its resource library.
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "framework/DynLinkLibrary.h"
#include "framework/ModuleState.h"
#include "framework/ResourceSearch.h"
#include "framework/SafeFormat.h"
#include "resources/resource.h"
#include "tests/framework/FrameworkTestIds.h"
#include "tests/support/ModalSteps.h"

namespace {

using kxtest::RunModal;

// Maps the library as data, so none of its code runs and its imports are not resolved; null means
// the load failed. The default flags lay it out like an image, while LOAD_LIBRARY_AS_DATAFILE
// alone leaves it flat as on disk.
HMODULE LoadDataFile(const wchar_t* name, DWORD flags = LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE) {
    return ::LoadLibraryExW(name, nullptr, flags);
}

// Loads both libraries and prepares both modules, but leaves the chain to the test: nothing is in
// it until `Join` is called.
class ResourceSearch : public testing::Test {
protected:
    void SetUp() override {
        // The resource handle outlives a single test, and some tests point it at `libA`, so the
        // old value is kept for `TearDown`.
        m_previous = AfxGetResourceHandle();
        libA = LoadDataFile(L"kxafx_test_res_a.dll");
        // B is mapped as a plain file, not as an image: the search must work with both.
        libB = LoadDataFile(L"kxafx_test_res_b.dll", LOAD_LIBRARY_AS_DATAFILE);
        // A failed assertion here skips the test body but not `TearDown`, which is why the
        // libraries are checked for null there.
        ASSERT_NE(libA, nullptr);
        ASSERT_NE(libB, nullptr);
        // Two distinct modules stand for two extension DLLs.
        ASSERT_TRUE(AfxInitExtensionModule(moduleA, ::GetModuleHandleW(L"kxafx.dll")));
        ASSERT_TRUE(AfxInitExtensionModule(moduleB, ::GetModuleHandleW(nullptr)));
        // `hModule` stays the identity that `Find` looks up, while the resources are to come from
        // the data file. This is done here so that it is in place before a test makes an entry.
        moduleA.hResource = libA;
        moduleB.hResource = libB;
    }
    void TearDown() override {
        // The order matters: the entries go first and the handle is put back next, so neither
        // still refers to a library when it is freed.
        entries.clear();
        AfxSetResourceHandle(m_previous);
        // Null when the test has freed the library itself.
        if (libA) {
            ::FreeLibrary(libA);
        }
        if (libB) {
            ::FreeLibrary(libB);
        }
    }
    // The entry is held by pointer, so the returned reference stays good when the vector grows,
    // until `entries` is cleared.
    CDynLinkLibrary& Join(AFX_EXTENSION_MODULE& module, BOOL bSystem = FALSE) {
        entries.push_back(std::make_unique<CDynLinkLibrary>(module, bSystem));
        return *entries.back();
    }

    HMODULE libA = nullptr;
    HMODULE libB = nullptr;
    AFX_EXTENSION_MODULE moduleA;
    AFX_EXTENSION_MODULE moduleB;
    std::vector<std::unique_ptr<CDynLinkLibrary>> entries;

private:
    HINSTANCE m_previous = nullptr;
};

TEST_F(ResourceSearch, CurrentHandleComesFirstThenTheChainThenTheProgram) {
    EXPECT_EQ(AfxLoadString(IDS_FW_SHARED), L"shared, the program's");
    EXPECT_EQ(AfxLoadString(IDS_FW_A_ONLY), L"");
    Join(moduleA);
    // A is in the chain now and has this string too, yet the program's text still comes back: the
    // current handle is asked before the chain.
    EXPECT_EQ(AfxLoadString(IDS_FW_SHARED), L"shared, the program's");
    EXPECT_EQ(AfxLoadString(IDS_FW_A_ONLY), L"only in A");
    AfxSetResourceHandle(libA);
    EXPECT_EQ(AfxLoadString(IDS_FW_SHARED), L"shared, A's");
    // A is current but lacks this string, so the search has to go on to the program instead of
    // stopping at the current handle.
    EXPECT_EQ(AfxLoadString(IDS_FW_EXE_ONLY), L"only in the program");
    EXPECT_EQ(AfxFindStringResourceHandle(IDS_FW_EXE_ONLY), ::GetModuleHandleW(nullptr));
}

TEST_F(ResourceSearch, NewestEntryComesFirstAndModulesBeforeSystemEntries) {
    Join(moduleA);
    Join(moduleB);
    // Both libraries hold this string; B joined last and wins.
    EXPECT_EQ(AfxLoadString(IDS_FW_A_AND_B), L"B's");
    entries.clear();
    Join(moduleA);
    // B is again the last to join, but as a system entry it now comes after A. The string only B
    // has shows that it is still searched.
    Join(moduleB, TRUE);
    EXPECT_EQ(AfxLoadString(IDS_FW_A_AND_B), L"A's");
    EXPECT_EQ(AfxLoadString(IDS_FW_B_ONLY), L"only in B");
}

TEST_F(ResourceSearch, WithdrawnEntriesAreNeverSearched) {
    CDynLinkLibrary& entry = Join(moduleA);
    EXPECT_EQ(CDynLinkLibrary::Find(moduleA.hModule), &entry);
    entry.Withdraw();
    // A second withdrawal has to change nothing.
    entry.Withdraw();
    EXPECT_FALSE(entry.IsInChain());
    EXPECT_EQ(CDynLinkLibrary::Find(moduleA.hModule), nullptr);
    EXPECT_EQ(AfxLoadString(IDS_FW_A_ONLY), L"");

    // Ending the extension module removes every entry it has, the way a module unloads.
    new CDynLinkLibrary(moduleA);
    // Neither of these two goes into `entries`, because `AfxTermExtensionModule` is what has to
    // take them out. There are two so that a removal that stops at the first match would show.
    new CDynLinkLibrary(moduleA);
    Join(moduleB);
    EXPECT_EQ(AfxLoadString(IDS_FW_A_ONLY), L"only in A");
    AfxTermExtensionModule(moduleA);
    EXPECT_EQ(CDynLinkLibrary::Find(moduleA.hModule), nullptr);
    EXPECT_FALSE(moduleA.bInitialized);
    EXPECT_EQ(AfxLoadString(IDS_FW_A_ONLY), L"");
    // B's entry belongs to another module and has to survive the end of A's.
    EXPECT_EQ(AfxLoadString(IDS_FW_B_ONLY), L"only in B");
}

TEST_F(ResourceSearch, FreedLibraryIsNeverReachedEvenWhenNobodyWithdrewIt) {
    const CDynLinkLibrary& entry = Join(moduleA);
    Join(moduleB);
    AfxSetResourceHandle(libA);
    EXPECT_EQ(AfxLoadString(IDS_FW_A_ONLY), L"only in A");
    // From here on both the current handle and A's entry name a library that is gone; neither was
    // told.
    ASSERT_TRUE(::FreeLibrary(libA));
    // Keeps `TearDown` from freeing it a second time.
    libA = nullptr;
    EXPECT_FALSE(entry.IsResourceLibraryLoaded());
    EXPECT_EQ(AfxLoadString(IDS_FW_A_ONLY), L"");
    EXPECT_EQ(AfxLoadString(IDS_FW_SHARED), L"shared, the program's");
    EXPECT_EQ(AfxLoadString(IDS_FW_A_AND_B), L"B's");
    // With A gone no library left in the search has this dialog, so the answer is null and not the
    // stale handle.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(IDD_FW_LIB_DIALOG), RT_DIALOG), nullptr);
    // Another library mapped where A was is still not A.
    HMODULE again = LoadDataFile(L"kxafx_test_res_b.dll");
    // The new mapping may land on A's old address, so the entry cannot go by the address alone.
    EXPECT_FALSE(entry.IsResourceLibraryLoaded());
    ::FreeLibrary(again);
}

TEST_F(ResourceSearch, MissingStringsAreEmpty) {
    Join(moduleA);
    EXPECT_EQ(AfxLoadString(IDS_FW_MISSING), L"");  // no block at all
    // Strings are stored in blocks of 16: 298 / 16 + 1 is block 19, for 288 to 303, and 298 is
    // slot 10 in it. The block is found, but the slot is empty.
    EXPECT_EQ(AfxLoadString(298), L"");             // a block without this string
    // String numbers have 16 bits. Cut to that size, this one would become IDS_FW_EXE_ONLY and
    // find a text.
    EXPECT_EQ(AfxLoadString(0x10000 + IDS_FW_EXE_ONLY), L"");
    // Windows takes a null module for the program itself, which does have this string; here null
    // has to mean no library.
    EXPECT_EQ(AfxLoadStringFrom(nullptr, IDS_FW_EXE_ONLY), L"");
    // B was never joined: this call looks in the library it is given and needs no chain.
    EXPECT_EQ(AfxLoadStringFrom(libB, IDS_FW_B_ONLY), L"only in B");
}

TEST_F(ResourceSearch, FormatByNumberChecksTheStringAgainstTheArguments) {
    EXPECT_EQ(AfxFormatStringN(IDS_FW_GREETING, L"Ann", 3, std::wstring(L"messages")),
              L"Hello Ann, you have 3 new messages");
    // The string wants a number in second place, so the text "3" is refused and the result is
    // empty, not half formatted.
    EXPECT_EQ(AfxFormatStringN(IDS_FW_GREETING, L"Ann", L"3", L"messages"), L"");
    // One argument too few is refused in the same way.
    EXPECT_EQ(AfxFormatStringN(IDS_FW_GREETING, L"Ann", 3), L"");
    EXPECT_EQ(AfxFormatStringN(IDS_FW_MISSING, L"Ann"), L"");
}

TEST_F(ResourceSearch, DialogOfADataFileLibraryOpensWithItsCaptionAndControls) {
    Join(moduleA);
    // Only A has this template, so opening it depends on the entry joined above.
    CDialog dialog(IDD_FW_LIB_DIALOG);
    const INT_PTR result = RunModal(dialog, [](CDialog& running) {
        EXPECT_EQ(running.GetWindowText(), L"From library A");
        EXPECT_EQ(running.GetDlgItemText(IDC_FW_LIB_LABEL), L"Loaded as a data file");
        EXPECT_TRUE(running.IsWindowVisible());
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(running.m_hWnd, IDOK)));
        // Nothing else in these steps closes the dialog; the result checked below shows that they
        // ran to this point.
        running.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(result, IDOK);
}

// The module's own resource library, loaded the way the module loads it.
class ModuleResourceLibrary : public testing::Test {
protected:
    void SetUp() override {
        m_previous = AfxGetResourceHandle();
        library = LoadDataFile(L"vorlikRes.dll");
        ASSERT_NE(library, nullptr);
        // No entry is joined in these tests, so the library is reached through the current handle
        // alone.
        AfxSetResourceHandle(library);
    }
    void TearDown() override {
        // Put back before the library is freed, so the handle never names a freed one.
        AfxSetResourceHandle(m_previous);
        if (library) {
            ::FreeLibrary(library);
        }
    }
    HMODULE library = nullptr;

private:
    HINSTANCE m_previous = nullptr;
};

TEST_F(ModuleResourceLibrary, PropertiesDialogOpensFromTheDataFileWithItsControls) {
    CDialog dialog(IDD_PROPERTIES);
    const INT_PTR result = RunModal(dialog, [](CDialog& running) {
        EXPECT_EQ(running.GetWindowText(), L"Drawing Properties");
        for (int id : {IDC_PROPERTIES_TAB, IDOK, IDCANCEL, ID_HELP}) {
            HWND control = ::GetDlgItem(running.m_hWnd, id);
            EXPECT_TRUE(control && ::IsWindowVisible(control)) << id;
        }
        wchar_t className[64] = {};
        ::GetClassNameW(::GetDlgItem(running.m_hWnd, IDC_PROPERTIES_TAB), className, 64);
        EXPECT_STREQ(className, WC_TABCONTROLW);
        running.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
