// kxrxEntryPoint of the built vorlik.dll, driven as the host drives it, against the real
// host services: what each message registers, withdraws or refuses, call by call.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "framework/Dialog.h"
#include "framework/DynLinkLibrary.h"
#include "framework/ModalHook.h"
#include "framework/ResourceSearch.h"
#include "framework/StringResource.h"
#include "korvex/core/Applications.h"
#include "korvex/core/CommandStack.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/HostSeams.h"
#include "resources/resource.h"
#include "tests/module/HostState.h"
#include "tests/module/MappedFiles.h"
#include "tests/module/ModuleUnderTest.h"
#include "tests/module/ProgramFolder.h"
#include "tests/support/HostTest.h"

namespace {

using namespace testing_support;
using Journal = std::vector<std::wstring>;

constexpr int kInit = KxRx::kInitAppMsg;
constexpr int kUnload = KxRx::kUnloadAppMsg;
constexpr int kLock = KxRx::kDependencyMsg;
constexpr int kUnlock = KxRx::kNoDependencyMsg;

class ModuleEntry : public kxtest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        ASSERT_TRUE(m_module.loaded());
        korvex::applications::loaded(&m_app);
        korvex::journal::start();
    }

    void TearDown() override {
        m_module.send(kUnload, &m_app);
        korvex::applications::unloaded(&m_app);
        HostTest::TearDown();
    }

    // What a load with application value app must do, call by call: every typed lookup asks
    // the registry afresh.
    static Journal loadSequence(const void* app) {
        return {L"kxrxUnlockApplication(" + journalId(app) + L")",
                L"kxrxRegisterService(KorxSummaryInfoUI)",
                L"atPut(KorxSummaryInfoUI)",
                L"kxrxSysRegistry()",
                L"at(KORX_REGISTERED_COMMANDS)",
                L"addCommand(KORX_DWGPROPS, DWGPROPS, DWGPROPS, 0, -1)",
                L"kxrxRegisterAppMDIAware(" + journalId(app) + L")",
                L"kxrxSysRegistry()",
                L"at(KxEditor)",
                L"addReactor(reactor)"};
    }

    static Journal unloadSequence() {
        return {L"kxrxSysRegistry()",
                L"at(KxEditor)",
                L"removeReactor(reactor)",
                L"kxrxSysRegistry()",
                L"at(KORX_REGISTERED_COMMANDS)",
                L"removeGroup(KORX_DWGPROPS)",
                L"kxrxSysRegistry()",
                L"at(ServiceDictionary)",
                L"remove(KorxSummaryInfoUI)"};
    }

    ModuleUnderTest m_module{programFolder()};
    int m_app = 0;
    int m_otherApp = 0;
};

TEST_F(ModuleEntry, LoadRegistersEverythingInOrder) {
    EXPECT_EQ(m_module.send(kInit, &m_app), KxRx::kRetOK);
    EXPECT_EQ(journalEntries(), loadSequence(&m_app));
    EXPECT_EQ(registrations(), kRegisteredOnce);
    EXPECT_FALSE(korvex::applications::isLocked(&m_app));
    EXPECT_TRUE(korvex::applications::isMdiAware(&m_app));
}

TEST_F(ModuleEntry, SecondLoadIsRefusedAndChangesNothing) {
    ASSERT_EQ(m_module.send(kInit, &m_app), KxRx::kRetOK);
    korvex::applications::loaded(&m_otherApp);
    clearJournal();
    EXPECT_EQ(m_module.send(kInit, &m_otherApp), KxRx::kRetError);
    EXPECT_EQ(journalEntries(), Journal{});
    EXPECT_EQ(registrations(), kRegisteredOnce);
    // The first load's application value is still the module's.
    m_module.send(kLock, nullptr);
    EXPECT_EQ(journalEntries(), Journal{L"kxrxLockApplication(" + journalId(&m_app) + L")"});
    korvex::applications::unloaded(&m_otherApp);
}

TEST_F(ModuleEntry, LoadAfterUnloadRegistersAgain) {
    ASSERT_EQ(m_module.send(kInit, &m_app), KxRx::kRetOK);
    ASSERT_EQ(m_module.send(kUnload, &m_app), KxRx::kRetOK);
    korvex::applications::loaded(&m_otherApp);
    clearJournal();
    EXPECT_EQ(m_module.send(kInit, &m_otherApp), KxRx::kRetOK);
    EXPECT_EQ(journalEntries(), loadSequence(&m_otherApp));
    EXPECT_EQ(registrations(), kRegisteredOnce);
    EXPECT_EQ(mappedFilesNamed(L"vorlikRes.dll").size(), 1u);
    korvex::applications::unloaded(&m_otherApp);
}

TEST_F(ModuleEntry, UnloadWithoutLoadFindsNothingToRemove) {
    korvex::CommandStack& commands = korvex::CommandStack::instance();
    commands.addCommand(L"OTHER_GROUP", L"OTHERCMD", L"OTHERCMD", 0, [] {});
    clearJournal();
    EXPECT_EQ(m_module.send(kUnload, &m_app), KxRx::kRetOK);
    EXPECT_EQ(journalEntries(), unloadSequence());
    EXPECT_EQ(registrations(), kNothingRegistered);
    EXPECT_NE(commands.find(L"OTHERCMD"), nullptr);
    commands.removeGroup(L"OTHER_GROUP");
}

TEST_F(ModuleEntry, UnloadWithdrawsEveryRegistrationAndTheLibrary) {
    ASSERT_EQ(m_module.send(kInit, &m_app), KxRx::kRetOK);
    ASSERT_EQ(mappedFilesNamed(L"vorlikRes.dll").size(), 1u);
    clearJournal();
    EXPECT_EQ(m_module.send(kUnload, &m_app), KxRx::kRetOK);
    EXPECT_EQ(journalEntries(), unloadSequence());
    EXPECT_EQ(registrations(), kNothingRegistered);
    EXPECT_EQ(mappedFilesNamed(L"vorlikRes.dll"), std::vector<std::wstring>{});
    EXPECT_EQ(AfxLoadString(IDS_DIALOG_CAPTION), L"");
}

TEST_F(ModuleEntry, WhileLoadedTheResourceSearchReachesTheLibrary) {
    ASSERT_EQ(AfxLoadString(IDS_DIALOG_CAPTION), L"");
    ASSERT_EQ(m_module.send(kInit, &m_app), KxRx::kRetOK);
    const CDynLinkLibrary* entry = CDynLinkLibrary::Find(m_module.library());
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->m_bSystem);
    EXPECT_NE(entry->m_hResource, m_module.library());
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(IDD_PROPERTIES), RT_DIALOG), entry->m_hResource);
    EXPECT_EQ(AfxLoadString(IDS_DIALOG_CAPTION), L"%s Properties");
}

// The framework makes dialogs from templates that it finds through the resource search; the
// library is mapped as data only, and its dialogs still open.
TEST_F(ModuleEntry, FrameworkDialogsComeFromTheLibraryOnlyWhileLoaded) {
    bool nameFieldFound = false;
    CModalHookScope hook([&](CDialog& dialog) {
        nameFieldFound = dialog.GetDlgItem(IDC_ADD_NAME) != nullptr;
        dialog.EndDialog(IDCANCEL);
    });
    ASSERT_EQ(m_module.send(kInit, &m_app), KxRx::kRetOK);
    CDialog whileLoaded(IDD_ADD_CUSTOM_PROPERTY);
    EXPECT_EQ(whileLoaded.DoModal(), IDCANCEL);
    EXPECT_TRUE(nameFieldFound);

    ASSERT_EQ(m_module.send(kUnload, &m_app), KxRx::kRetOK);
    CDialog afterUnload(IDD_ADD_CUSTOM_PROPERTY);
    EXPECT_EQ(afterUnload.DoModal(), -1) << "the template is gone with the library";
}

TEST_F(ModuleEntry, LockAndUnlockUseTheStoredApplicationValue) {
    ASSERT_EQ(m_module.send(kInit, &m_app), KxRx::kRetOK);
    clearJournal();
    EXPECT_EQ(m_module.send(kLock, &m_otherApp), KxRx::kRetOK);
    EXPECT_EQ(journalEntries(), Journal{L"kxrxLockApplication(" + journalId(&m_app) + L")"});
    EXPECT_TRUE(korvex::applications::isLocked(&m_app));
    clearJournal();
    EXPECT_EQ(m_module.send(kUnlock, &m_otherApp), KxRx::kRetOK);
    EXPECT_EQ(journalEntries(), Journal{L"kxrxUnlockApplication(" + journalId(&m_app) + L")"});
    EXPECT_FALSE(korvex::applications::isLocked(&m_app));
}

TEST_F(ModuleEntry, OtherCodesHaveNoEffectBeforeOrAfterLoad) {
    const std::vector<int> otherCodes = {0, 3, 4, 5, 6, 7, 8, 9, 12, 13, 100, -1, 0x7fffffff};
    for (const bool loadedFirst : {false, true}) {
        if (loadedFirst) {
            ASSERT_EQ(m_module.send(kInit, &m_app), KxRx::kRetOK);
        }
        const Registrations before = registrations();
        for (int code : otherCodes) {
            clearJournal();
            EXPECT_EQ(m_module.send(code, &m_otherApp), KxRx::kRetOK) << code;
            EXPECT_EQ(journalEntries(), Journal{}) << code;
        }
        EXPECT_EQ(registrations(), before);
    }
}

// An object of another class under a key is no object of the host's: the step that needs it
// is skipped, at load and at unload alike.
TEST_F(ModuleEntry, ForeignObjectsUnderTheKeysAreSkipped) {
    for (const wchar_t* key : {L"KxEditor", L"KORX_REGISTERED_COMMANDS", L"ServiceDictionary"}) {
        korvex::seams::placeForeignObject(key);
    }
    EXPECT_EQ(m_module.send(kInit, &m_app), KxRx::kRetOK);
    EXPECT_EQ(m_module.send(kUnload, &m_app), KxRx::kRetOK);
    for (const std::wstring& entry : journalEntries()) {
        for (const wchar_t* call : {L"addCommand", L"addReactor", L"removeReactor", L"removeGroup", L"remove("}) {
            EXPECT_EQ(entry.find(call), std::wstring::npos) << testing::PrintToString(entry);
        }
    }
    korvex::seams::reset();
    // The service stayed, as the unload could not reach the dictionary; nothing else did.
    const Registrations left = registrations();
    EXPECT_EQ(left.commands, 0);
    EXPECT_TRUE(left.service);
    EXPECT_FALSE(left.reactorHearsSaves);
    EXPECT_EQ(left.resourceSearchEntries, 0);
}

}  // namespace
