// kxrxEntryPoint of the built vorlik.dll, driven as the host drives it, against the real
// host services: what each message registers, withdraws or refuses, call by call.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "framework/Dialog.h"
#include "framework/DynLinkLibrary.h"
#include "framework/ModalHook.h"
#include "framework/ResourceSearch.h"
#include "framework/StringResource.h"
#include "host/KxRxDictionary.h"
#include "host/KxRxService.h"
#include "korvex/core/Applications.h"
#include "korvex/core/CommandStack.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/HostSeams.h"
#include "resources/resource.h"
#include "tests/module/HostState.h"
#include "tests/module/MappedFiles.h"
#include "tests/support/HostedModuleTest.h"

namespace {

using namespace kxtest;
using Journal = std::vector<std::wstring>;

constexpr int kInit = KxRx::kInitAppMsg;
constexpr int kUnload = KxRx::kUnloadAppMsg;
constexpr int kLock = KxRx::kDependencyMsg;
constexpr int kUnlock = KxRx::kNoDependencyMsg;

KxRxDictionary& serviceDictionary() {
    return *static_cast<KxRxDictionary*>(kxrxSysRegistry()->at(L"ServiceDictionary"));
}

// Whether the journal holds a call that adds to the host's command stack or editor, or removes
// from them or from a dictionary.
bool addsOrRemoves(const Journal& journal) {
    for (const std::wstring& entry : journal) {
        for (const wchar_t* call : {L"addCommand", L"addReactor", L"removeReactor", L"removeGroup", L"remove("}) {
            if (entry.starts_with(call)) {
                return true;
            }
        }
    }
    return false;
}

class ModuleEntry : public HostedModuleTest {
protected:
    ModuleEntry() : HostedModuleTest({.start = ModuleAtStart::mapped}) {}
    void SetUp() override {
        HostedModuleTest::SetUp();
        korvex::journal::start();
    }

    // Each message looks the host's objects up afresh, every typed lookup asking the registry.
    static Journal lookups() {
        return {L"kxrxSysRegistry()", L"at(ServiceDictionary)", L"kxrxSysRegistry()", L"at(KORX_REGISTERED_COMMANDS)",
                L"kxrxSysRegistry()", L"at(KxEditor)"};
    }

    // What a load with application value app must do, call by call: the objects are found
    // before anything is registered, so that a failure can withdraw through them.
    static Journal loadSequence(const void* app) {
        Journal calls = {L"kxrxUnlockApplication(" + journalId(app) + L")"};
        const Journal found = lookups();
        calls.insert(calls.end(), found.begin(), found.end());
        calls.insert(calls.end(), {L"kxrxRegisterService(KorxSummaryInfoUI)", L"atPut(KorxSummaryInfoUI)",
                                   L"addCommand(KORX_DWGPROPS, DWGPROPS, DWGPROPS, 0, -1)",
                                   L"addCommand(KORX_DWGPROPS, DWGPROP, DWGPROP, 0, -1)",
                                   L"kxrxRegisterAppMDIAware(" + journalId(app) + L")", L"addReactor(reactor)"});
        return calls;
    }

    // The service is removed only once it is seen to be the module's own.
    static Journal unloadSequence() {
        Journal calls = lookups();
        calls.insert(calls.end(), {L"removeReactor(reactor)", L"removeGroup(KORX_DWGPROPS)", L"at(KorxSummaryInfoUI)",
                                   L"remove(KorxSummaryInfoUI)"});
        return calls;
    }

    int m_otherApp = 0;
};

TEST_F(ModuleEntry, LoadRegistersEverythingInOrder) {
    EXPECT_EQ(module().send(kInit), KxRx::kRetOK);
    EXPECT_EQ(journalEntries(), loadSequence(module().app()));
    EXPECT_EQ(registrations(), kRegisteredOnce);
    EXPECT_FALSE(korvex::applications::isLocked(module().app()));
    EXPECT_TRUE(korvex::applications::isMdiAware(module().app()));
}

TEST_F(ModuleEntry, SecondLoadIsRefusedAndChangesNothing) {
    ASSERT_EQ(module().send(kInit), KxRx::kRetOK);
    korvex::applications::loaded(&m_otherApp);
    clearJournal();
    EXPECT_EQ(module().send(kInit, &m_otherApp), KxRx::kRetError);
    EXPECT_EQ(journalEntries(), Journal{});
    EXPECT_EQ(registrations(), kRegisteredOnce);
    // The first load's application value is still the module's.
    module().send(kLock, nullptr);
    EXPECT_EQ(journalEntries(), Journal{L"kxrxLockApplication(" + journalId(module().app()) + L")"});
    korvex::applications::unloaded(&m_otherApp);
}

TEST_F(ModuleEntry, LoadAfterUnloadRegistersAgain) {
    ASSERT_EQ(module().send(kInit), KxRx::kRetOK);
    ASSERT_EQ(module().send(kUnload), KxRx::kRetOK);
    korvex::applications::loaded(&m_otherApp);
    clearJournal();
    EXPECT_EQ(module().send(kInit, &m_otherApp), KxRx::kRetOK);
    EXPECT_EQ(journalEntries(), loadSequence(&m_otherApp));
    EXPECT_EQ(registrations(), kRegisteredOnce);
    EXPECT_EQ(mappedFilesNamed(L"vorlikRes.dll").size(), 1u);
    korvex::applications::unloaded(&m_otherApp);
}

// Names like the module's, registered by another module: the unload of a module that never
// loaded has nothing of its own to remove, and touches none of them.
TEST_F(ModuleEntry, UnloadWithoutLoadRemovesNothing) {
    korvex::CommandStack& commands = korvex::CommandStack::instance();
    commands.addCommand(L"KORX_DWGPROPS", L"OTHERCMD", L"OTHERCMD", 0, [] {});
    KxRxService* theirs = kxrxRegisterService(L"KorxSummaryInfoUI");
    clearJournal();
    EXPECT_EQ(module().send(kUnload), KxRx::kRetOK);
    EXPECT_EQ(journalEntries(), Journal{});
    EXPECT_NE(commands.find(L"OTHERCMD"), nullptr);
    EXPECT_EQ(serviceDictionary().at(L"KorxSummaryInfoUI"), theirs);
    commands.removeGroup(L"KORX_DWGPROPS");
    delete serviceDictionary().remove(L"KorxSummaryInfoUI");
}

// Another module holds the service name: the load is refused before it registers anything,
// and the other module's service outlives this one's unload.
TEST_F(ModuleEntry, ServiceNameHeldByAnotherModuleRefusesTheLoad) {
    KxRxService* theirs = kxrxRegisterService(L"KorxSummaryInfoUI");
    clearJournal();
    EXPECT_EQ(module().send(kInit), KxRx::kRetError);
    EXPECT_EQ(module().send(kUnload), KxRx::kRetOK);
    const Journal journal = journalEntries();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), L"kxrxRegisterService(KorxSummaryInfoUI)"), 1);
    EXPECT_FALSE(addsOrRemoves(journal)) << testing::PrintToString(journal);
    Registrations onlyTheirs = kNothingRegistered;
    onlyTheirs.service = true;
    EXPECT_EQ(registrations(), onlyTheirs);
    EXPECT_EQ(serviceDictionary().at(L"KorxSummaryInfoUI"), theirs);
    delete serviceDictionary().remove(L"KorxSummaryInfoUI");
}

// Another module's group holds DWGPROPS: the refused command fails the load, which withdraws
// the service it had registered already, and the other module keeps its command.
TEST_F(ModuleEntry, CommandHeldByAnotherModuleRefusesTheLoadAndWithdrawsTheService) {
    korvex::CommandStack& commands = korvex::CommandStack::instance();
    commands.addCommand(L"OTHER_GROUP", L"DWGPROPS", L"DWGPROPS", 0, [] {});
    EXPECT_EQ(module().send(kInit), KxRx::kRetError);
    EXPECT_EQ(module().send(kUnload), KxRx::kRetOK);
    EXPECT_EQ(registrations(), (Registrations{1, L"DWGPROPS", false, false, 0}));
    ASSERT_NE(commands.find(L"DWGPROPS"), nullptr);
    EXPECT_EQ(commands.find(L"DWGPROPS")->group, L"OTHER_GROUP");
    EXPECT_EQ(mappedFilesNamed(L"vorlikRes.dll"), std::vector<std::wstring>{});
    commands.removeGroup(L"OTHER_GROUP");
}

// A second copy of the module, under another file name, refuses to load and takes nothing of
// the first copy's with it when it is unloaded and freed.
TEST_F(ModuleEntry, SecondCopyUnderAnotherNameRefusesToLoadAndLeavesTheFirstAlone) {
    copyFile(programFolder() + L"vorlik.dll", m_folder.file(L"vorlik-copy.dll"));
    copyFile(programFolder() + L"vorlikRes.dll", m_folder.file(L"vorlikRes.dll"));
    ASSERT_EQ(module().send(kInit), KxRx::kRetOK);
    {
        ModuleUnderTest copy(m_folder.path(), L"vorlik-copy.dll");
        ASSERT_TRUE(copy.mapped());
        EXPECT_EQ(copy.send(kInit), KxRx::kRetError);
        EXPECT_EQ(copy.send(kUnload), KxRx::kRetOK);
    }
    // The copy is freed: a reactor of it still attached would fail the save that this makes.
    EXPECT_EQ(registrations(), kRegisteredOnce);
    const korvex::CommandStack::Command* command = korvex::CommandStack::instance().find(L"DWGPROPS");
    ASSERT_NE(command, nullptr);
    HMODULE holder = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(command->function), &holder);
    EXPECT_EQ(holder, module().library()) << "the command is the first copy's";
}

TEST_F(ModuleEntry, UnloadWithdrawsEveryRegistrationAndTheLibrary) {
    ASSERT_EQ(module().send(kInit), KxRx::kRetOK);
    ASSERT_EQ(mappedFilesNamed(L"vorlikRes.dll").size(), 1u);
    clearJournal();
    EXPECT_EQ(module().send(kUnload), KxRx::kRetOK);
    EXPECT_EQ(journalEntries(), unloadSequence());
    EXPECT_EQ(registrations(), kNothingRegistered);
    EXPECT_EQ(mappedFilesNamed(L"vorlikRes.dll"), std::vector<std::wstring>{});
    EXPECT_EQ(AfxLoadString(IDS_DIALOG_CAPTION), L"");
}

TEST_F(ModuleEntry, WhileLoadedTheResourceSearchReachesTheLibrary) {
    ASSERT_EQ(AfxLoadString(IDS_DIALOG_CAPTION), L"");
    ASSERT_EQ(module().send(kInit), KxRx::kRetOK);
    const CDynLinkLibrary* entry = CDynLinkLibrary::Find(module().library());
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->m_bSystem);
    EXPECT_NE(entry->m_hResource, module().library());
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
    ASSERT_EQ(module().send(kInit), KxRx::kRetOK);
    CDialog whileLoaded(IDD_ADD_CUSTOM_PROPERTY);
    EXPECT_EQ(whileLoaded.DoModal(), IDCANCEL);
    EXPECT_TRUE(nameFieldFound);

    ASSERT_EQ(module().send(kUnload), KxRx::kRetOK);
    CDialog afterUnload(IDD_ADD_CUSTOM_PROPERTY);
    EXPECT_EQ(afterUnload.DoModal(), -1) << "the template is gone with the library";
}

TEST_F(ModuleEntry, LockAndUnlockUseTheStoredApplicationValue) {
    ASSERT_EQ(module().send(kInit), KxRx::kRetOK);
    clearJournal();
    EXPECT_EQ(module().send(kLock, &m_otherApp), KxRx::kRetOK);
    EXPECT_EQ(journalEntries(), Journal{L"kxrxLockApplication(" + journalId(module().app()) + L")"});
    EXPECT_TRUE(korvex::applications::isLocked(module().app()));
    clearJournal();
    EXPECT_EQ(module().send(kUnlock, &m_otherApp), KxRx::kRetOK);
    EXPECT_EQ(journalEntries(), Journal{L"kxrxUnlockApplication(" + journalId(module().app()) + L")"});
    EXPECT_FALSE(korvex::applications::isLocked(module().app()));
}

TEST_F(ModuleEntry, OtherCodesHaveNoEffectBeforeOrAfterLoad) {
    const std::vector<int> otherCodes = {0, 3, 4, 5, 6, 7, 8, 9, 12, 13, 100, -1, 0x7fffffff};
    for (const bool loadedFirst : {false, true}) {
        if (loadedFirst) {
            ASSERT_EQ(module().send(kInit), KxRx::kRetOK);
        }
        const Registrations before = registrations();
        for (int code : otherCodes) {
            clearJournal();
            EXPECT_EQ(module().send(code, &m_otherApp), KxRx::kRetOK) << code;
            EXPECT_EQ(journalEntries(), Journal{}) << code;
        }
        EXPECT_EQ(registrations(), before);
    }
}

// An object of another class under a key is no object of the host's: the step that needs it
// is skipped at load. The unload cannot reach the service dictionary to withdraw the service
// the load registered, so it refuses, and the module stays loaded until an unload can.
TEST_F(ModuleEntry, ForeignObjectsUnderTheKeysAreSkipped) {
    for (const wchar_t* key : {L"KxEditor", L"KORX_REGISTERED_COMMANDS", L"ServiceDictionary"}) {
        korvex::seams::placeForeignObject(key);
    }
    EXPECT_EQ(module().send(kInit), KxRx::kRetOK);
    EXPECT_EQ(module().send(kUnload), KxRx::kRetError);
    EXPECT_FALSE(addsOrRemoves(journalEntries())) << testing::PrintToString(journalEntries());
    korvex::seams::reset();
    EXPECT_EQ(registrations(), (Registrations{0, L"", true, false, 1}));
    EXPECT_EQ(module().send(kUnload), KxRx::kRetOK);
    EXPECT_EQ(registrations(), kNothingRegistered);
}

}  // namespace
