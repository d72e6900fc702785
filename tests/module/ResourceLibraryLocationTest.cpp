// Which resource library the module loads: only the one beside the module, only as data,
// and a missing one refuses the load without leaving anything behind.
#include <windows.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "korvex/core/Applications.h"
#include "korvex/core/HostJournal.h"
#include "tests/module/HostState.h"
#include "tests/module/MappedFiles.h"
#include "tests/support/HostedModuleTest.h"

namespace {

using namespace kxtest;

const std::wstring kBin = programFolder();
const std::wstring kGenuine = kBin + L"vorlikRes.dll";
const std::wstring kWithoutLocalName = kBin + L"vorlikResNoLocalName.dll";
const std::wstring kPlantedCode = kBin + L"planted_code_library.dll";

// The last folder name of a path with a trailing backslash.
std::wstring folderName(const std::wstring& folder) {
    const std::wstring trimmed = folder.substr(0, folder.size() - 1);
    return trimmed.substr(trimmed.find_last_of(L'\\') + 1);
}

class ResourceLibraryLocation : public HostedModuleTest {
protected:
    ResourceLibraryLocation() : HostedModuleTest({.start = ModuleAtStart::mapped, .ownFolderWith = {L"vorlik.dll"}}) {}
    void SetUp() override {
        HostedModuleTest::SetUp();
        korvex::journal::start();
    }

    // Each test's own unload has withdrawn the command.
    void TearDown() override {
        SetCurrentDirectoryW(kBin.c_str());
        EXPECT_EQ(registrations().commands, 0);
        HostedModuleTest::TearDown();
    }
};

TEST_F(ResourceLibraryLocation, MissingLibraryRefusesTheLoadAndALaterLoadTriesAgain) {
    EXPECT_EQ(module().send(KxRx::kInitAppMsg), KxRx::kRetError);
    EXPECT_EQ(journalEntries(), std::vector<std::wstring>{}) << "nothing unlocked or registered";
    EXPECT_EQ(registrations(), kNothingRegistered);

    copyFile(kGenuine, m_folder.file(L"vorlikRes.dll"));
    int laterApp = 0;
    korvex::applications::loaded(&laterApp);
    clearJournal();
    EXPECT_EQ(module().send(KxRx::kInitAppMsg, &laterApp), KxRx::kRetOK);
    const std::vector<std::wstring> journal = journalEntries();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), L"kxrxUnlockApplication(" + journalId(&laterApp) + L")");
    EXPECT_EQ(registrations(), kRegisteredOnce);
    EXPECT_EQ(module().send(KxRx::kUnloadAppMsg, &laterApp), KxRx::kRetOK);
    korvex::applications::unloaded(&laterApp);
}

TEST_F(ResourceLibraryLocation, LibraryWithoutTheLocalNameRegistersTheCommandWithAnEmptyOne) {
    copyFile(kWithoutLocalName, m_folder.file(L"vorlikRes.dll"));
    EXPECT_EQ(module().send(KxRx::kInitAppMsg), KxRx::kRetOK);
    const Registrations found = registrations();
    EXPECT_EQ(found.commands, 1);
    EXPECT_EQ(found.localName, L"");
    EXPECT_EQ(module().send(KxRx::kUnloadAppMsg), KxRx::kRetOK);
}

// The drawing's folder is the current folder while the host opens a drawing: a library of the
// resource library's name there must not be the one loaded.
TEST_F(ResourceLibraryLocation, LibraryPlantedInTheCurrentFolderIsNotLoaded) {
    copyFile(kGenuine, m_folder.file(L"vorlikRes.dll"));
    kxtest::TempFolder drawingFolder;
    copyFile(kWithoutLocalName, drawingFolder.file(L"vorlikRes.dll"));
    ASSERT_TRUE(SetCurrentDirectoryW(drawingFolder.path().c_str()));

    EXPECT_EQ(module().send(KxRx::kInitAppMsg), KxRx::kRetOK);
    EXPECT_EQ(registrations().localName, L"DWGPROPS");
    const std::vector<std::wstring> mapped = mappedFilesNamed(L"vorlikRes.dll");
    ASSERT_EQ(mapped.size(), 1u);
    EXPECT_NE(mapped.front().find(folderName(m_folder.path()) + L"\\vorlikRes.dll"), std::wstring::npos)
        << testing::PrintToString(mapped.front());
    EXPECT_EQ(module().send(KxRx::kUnloadAppMsg), KxRx::kRetOK);
}

TEST_F(ResourceLibraryLocation, NoCodeOfTheResourceLibraryRuns) {
    SetEnvironmentVariableW(L"KX_PLANTED_CODE_RAN", nullptr);
    copyFile(kPlantedCode, m_folder.file(L"vorlikRes.dll"));
    EXPECT_EQ(module().send(KxRx::kInitAppMsg), KxRx::kRetOK);
    EXPECT_EQ(GetEnvironmentVariableW(L"KX_PLANTED_CODE_RAN", nullptr, 0), 0u);
    EXPECT_EQ(module().send(KxRx::kUnloadAppMsg), KxRx::kRetOK);
    // The probe itself works: loaded as code, the library announces itself.
    HMODULE asCode = LoadLibraryW((m_folder.path() + L"vorlikRes.dll").c_str());
    ASSERT_NE(asCode, nullptr);
    EXPECT_GT(GetEnvironmentVariableW(L"KX_PLANTED_CODE_RAN", nullptr, 0), 0u);
    FreeLibrary(asCode);
}

}  // namespace
