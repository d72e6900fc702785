// korvex.exe started for a user whose UI language is German (see CMakeLists.txt): vorlik.dll
// takes its texts from the German resource library in the de-DE folder beside it, so its
// command answers to the German local name as well as to its global name.
#include <windows.h>
#include <gmock/gmock.h>
#include <string>
#include "tests/e2e/RunKorvex.h"
#include "tests/support/TempFolder.h"

namespace {

using ::testing::HasSubstr;

TEST(GermanHost, ModuleCommandRunsByItsGermanLocalName) {
    ASSERT_EQ(PRIMARYLANGID(GetUserDefaultUILanguage()), LANG_GERMAN)
        << "runs with German as the user's UI language (under Wine: LC_ALL=de_DE.UTF-8)";
    kxtest::TempFolder folder;
    const kxtest::SettingsRoot settings{L"e2e"};
    kxtest::writeBytes(folder.file(L"commands.scr"),
                       "NEW\nzeichnungsinfo\nDIALOG CLICK CANCEL\nDWGPROPS\nDIALOG CLICK CANCEL\n"
                       "dwgeig summary title Lageplan\ndwgeig unbekannt\n");
    const kxtest::ProgramRun run = kxtest::runKorvex(L"--script commands.scr", folder.path(), settings);
    EXPECT_EQ(run.exitCode, 1u) << run.output << "the last command is refused";
    EXPECT_THAT(run.output, HasSubstr("Loaded vorlik.dll (commands: DWGPROPS, DWGPROP)."));
    EXPECT_THAT(run.output, HasSubstr("Zusammenfassungsfeld"));
    EXPECT_THAT(run.output, HasSubstr("\"unbekannt\" ist keine Option von DWGPROP"));
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr("Unknown command")));
    // The dialog's texts come from the German resource library too.
    EXPECT_THAT(run.output, HasSubstr("Dialog: Eigenschaften von Drawing1"));
}

}  // namespace
