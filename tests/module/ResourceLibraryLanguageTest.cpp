// Which resource library the module loads for a user whose UI language is German: the one in
// the de-DE folder beside the module when it is there and loads, else the one beside the
// module. The program runs with German as the user's UI language (see CMakeLists.txt).
#include <windows.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "framework/Dialog.h"
#include "framework/ModalHook.h"
#include "framework/StringResource.h"
#include "framework/WindowText.h"
#include "resources/resource.h"
#include "tests/module/HostState.h"
#include "tests/module/MappedFiles.h"
#include "tests/support/HostedModuleTest.h"

namespace {

using namespace kxtest;

const std::wstring kBin = programFolder();

// What the module's folder holds besides vorlik.dll and the English vorlikRes.dll.
enum class GermanFolder { WithTheLibrary, Missing, WithoutTheLibrary, WithAFileThatIsNoLibrary };

// What the module shows once loaded: the command's local name, the dialog caption's format,
// the Add Custom Property dialog's caption, and the mapped library's path within the
// module's folder.
struct Shown {
    std::wstring localName;
    std::wstring captionFormat;
    std::wstring addDialogCaption;
    std::wstring libraryInFolder;
};

const Shown kGerman{L"ZEICHNUNGSINFO", L"Eigenschaften von %s", L"Benutzerdefinierte Eigenschaft hinzufügen",
                    L"\\de-DE\\vorlikRes.dll"};
const Shown kEnglish{L"DWGPROPS", L"%s Properties", L"Add Custom Property", L"\\vorlikRes.dll"};

struct LanguageCase {
    const char* name;
    GermanFolder folder;
    Shown shown;
};

const LanguageCase kCases[] = {
    {"GermanLibraryInItsFolder", GermanFolder::WithTheLibrary, kGerman},
    {"NoLanguageFolder", GermanFolder::Missing, kEnglish},
    {"LanguageFolderWithoutTheLibrary", GermanFolder::WithoutTheLibrary, kEnglish},
    {"LanguageFolderWithAFileThatIsNoLibrary", GermanFolder::WithAFileThatIsNoLibrary, kEnglish},
};

void PrintTo(const LanguageCase& languageCase, std::ostream* out) {
    *out << languageCase.name;
}

// The last folder name of a path with a trailing backslash.
std::wstring folderName(const std::wstring& folder) {
    const std::wstring trimmed = folder.substr(0, folder.size() - 1);
    return trimmed.substr(trimmed.find_last_of(L'\\') + 1);
}

// The caption of the framework's dialog made from the template, found through the resource
// search as the module's dialogs are.
std::wstring frameworkDialogCaption(int templateId) {
    std::wstring caption;
    CModalHookScope hook([&](CDialog& dialog) {
        caption = AfxGetWindowText(dialog.GetSafeHwnd());
        dialog.EndDialog(IDCANCEL);
    });
    CDialog dialog(templateId);
    dialog.DoModal();
    return caption;
}

class ResourceLibraryLanguage : public HostedModuleTest, public testing::WithParamInterface<LanguageCase> {
protected:
    ResourceLibraryLanguage()
        : HostedModuleTest({.start = ModuleAtStart::mapped, .ownFolderWith = {L"vorlik.dll", L"vorlikRes.dll"}}) {}
    void SetUp() override {
        HostedModuleTest::SetUp();
        ASSERT_EQ(PRIMARYLANGID(GetUserDefaultUILanguage()), LANG_GERMAN)
            << "runs with German as the user's UI language (under Wine: LC_ALL=de_DE.UTF-8)";
        makeGermanFolder(GetParam().folder);
    }

    void makeGermanFolder(GermanFolder folder) {
        if (folder == GermanFolder::Missing) {
            return;
        }
        ASSERT_TRUE(CreateDirectoryW(m_folder.file(L"de-DE").c_str(), nullptr));
        if (folder == GermanFolder::WithTheLibrary) {
            copyFile(kBin + L"de-DE\\vorlikRes.dll", m_folder.file(L"de-DE\\vorlikRes.dll"));
        } else if (folder == GermanFolder::WithAFileThatIsNoLibrary) {
            kxtest::writeBytes(m_folder.file(L"de-DE\\vorlikRes.dll"), "Eigenschaften");
        }
    }
};

TEST_P(ResourceLibraryLanguage, ModuleShowsTheTextsOfTheLibraryItFinds) {
    const Shown& expected = GetParam().shown;
    ASSERT_EQ(module().send(KxRx::kInitAppMsg), KxRx::kRetOK);

    EXPECT_EQ(registrations().localName, expected.localName);
    EXPECT_EQ(AfxLoadString(IDS_DIALOG_CAPTION), expected.captionFormat);
    EXPECT_EQ(frameworkDialogCaption(IDD_ADD_CUSTOM_PROPERTY), expected.addDialogCaption);
    const std::vector<std::wstring> mapped = mappedFilesNamed(L"vorlikRes.dll");
    ASSERT_EQ(mapped.size(), 1u);
    EXPECT_TRUE(mapped.front().ends_with(folderName(m_folder.path()) + expected.libraryInFolder))
        << testing::PrintToString(mapped.front());

    EXPECT_EQ(module().send(KxRx::kUnloadAppMsg), KxRx::kRetOK);
    EXPECT_EQ(mappedFilesNamed(L"vorlikRes.dll"), std::vector<std::wstring>{});
}

INSTANTIATE_TEST_SUITE_P(Folders, ResourceLibraryLanguage, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

}  // namespace
