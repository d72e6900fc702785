// korvex.exe with its application modules: vorlik.dll loaded at start stamps the login name
// into every saved drawing; modules are loaded, run and unloaded from the command line, a
// locked one stays; several drawings open, one working.
#include <windows.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <algorithm>
#include <string>
#include <vector>
#include "korvex/core/FilePaths.h"
#include "korvex/core/Utf8.h"
#include "tests/e2e/ScriptedHostTest.h"
#include "tests/support/TempFolder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using Json = nlohmann::ordered_json;

// The login name of the Windows account running the tests, which is the host's too.
std::string windowsUserName() {
    // Room for the longest account name, 256 characters, and its terminator. The size is counted
    // in characters, and the zeroed buffer gives an empty name if the call fails.
    wchar_t name[257] = {};
    DWORD size = 257;
    GetUserNameW(name, &size);
    return korvex::toUtf8(name);
}

class ModuleTest : public kxtest::ScriptedHostTest {
protected:
    void SetUp() override {
        copyOfSample(L"site-plan.dwg", L"plan.dwg");
        copyOfSample(L"custom-properties.dwg", L"fit-out.dwg");
    }
    // A missing file reads as an empty string, so a module that left no mark fails the comparison
    // in the test instead of a file read.
    std::string marks(const std::wstring& name) {
        return kxtest::fileExists(m_folder.file(name)) ? kxtest::readBytes(m_folder.file(name)) : std::string();
    }

    // Must stay declared before m_bin, which is initialized from it. File names are appended to
    // both without a separator; the UTF-8 one goes into scripts and expected output.
    const std::wstring m_binFolder = kxtest::programFolder();
    const std::string m_bin = korvex::toUtf8(m_binFolder);
};

TEST_F(ModuleTest, EverySaveStampsTheLoginName) {
    // Without this difference at the start, the check of plan.dwg after the run would pass even if
    // nothing were stamped.
    ASSERT_NE(drawing(L"plan.dwg")["lastSavedBy"], windowsUserName());
    // Covers a save over the opened file, a save under another name and the first save of a new
    // drawing.
    const kxtest::ProgramRun run = runScript("OPEN plan.dwg\nSAVE\nSAVEAS copy.dwg\nNEW\nSAVEAS new.dwg\n");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Loaded vorlik.dll (commands: DWGPROPS, DWGPROP)."));
    for (const wchar_t* saved : {L"plan.dwg", L"copy.dwg", L"new.dwg"}) {
        EXPECT_EQ(drawing(saved)["lastSavedBy"], windowsUserName()) << korvex::toUtf8(saved);
    }
}

TEST_F(ModuleTest, AnUnloadedModuleNoLongerStampsOrRunsAndLoadsAgain) {
    // The module is named in three ways: without its extension, by its full path, quoted in case
    // it holds spaces, and in capitals. Each DWGPROPS that opens the dialog is followed by a line
    // that closes it; the last one finds no module and needs none.
    const kxtest::ProgramRun run = runScript(
        "OPEN plan.dwg\n"
        "DWGPROPS\n"
        "DIALOG CLICK CANCEL\n"
        "APPUNLOAD vorlik\n"
        "SAVEAS unstamped.dwg\n"
        "APPLOAD \"" +
        m_bin +
        "vorlik.dll\"\n"
        "SAVEAS stamped.dwg\n"
        "dwgprops\n"
        "DIALOG CLICK CANCEL\n"
        "APPUNLOAD VORLIK.DLL\n"
        "DWGPROPS\n");
    // The failure belongs to the final DWGPROPS. The earlier lines must succeed, which the two
    // saved files below confirm.
    EXPECT_EQ(run.exitCode, 1u) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Unloaded vorlik.dll."));
    EXPECT_THAT(run.output, HasSubstr("Error: Unknown command \"DWGPROPS\"."));
    // Saved while the module was out, so the sample's own last saver is kept.
    EXPECT_EQ(drawing(L"unstamped.dwg")["lastSavedBy"], "rokafor");
    EXPECT_EQ(drawing(L"stamped.dwg")["lastSavedBy"], windowsUserName());
}

TEST_F(ModuleTest, ModuleCommandsRunByGlobalAndLocalName) {
    const kxtest::ProgramRun run =
        runScript("APPLOAD \"" + m_bin + "e2e_locked_module.dll\"\nKXTESTRUN\nprobelauf\nQUIT\n");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Loaded e2e_locked_module.dll (commands: KXTESTRUN, KXTESTSEARCH)."));
    // The module appends one line for each run, so two lines mean that the global name and the
    // local one, typed in small letters, both reached the command.
    EXPECT_EQ(marks(L"test-module-ran.txt"), "ran\nran\n");
}

// The lines of the output that begin with text.
std::vector<std::string> linesStartingWith(const std::string& output, const std::string& text) {
    std::vector<std::string> found;
    std::size_t begin = 0;
    while (begin < output.size()) {
        // find gives npos for a last line without a line break, and min turns that into the size.
        // For "a\nb" the ends are 1 and 3; begin then becomes 4 and the loop stops.
        const std::size_t end = std::min(output.find('\n', begin), output.size());
        const std::string line = output.substr(begin, end - begin);
        if (line.starts_with(text)) {
            found.push_back(line);
        }
        begin = end + 1;
    }
    return found;
}

TEST_F(ModuleTest, HelpListsTheHostsCommandsAndEveryLoadedModulesOneLineEach) {
    const kxtest::ProgramRun run = runScript("APPLOAD \"" + m_bin + "e2e_locked_module.dll\"\nHELP\nQUIT\n");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    for (const char* name : {"NEW", "OPEN <a file name>", "SAVE", "SAVEAS <a file name>", "CLOSE", "QUIT", "HELP",
                             "APPLOAD <the path of a module>", "APPUNLOAD <the name of a loaded module>", "DRAWINGS",
                             "SWITCH <a drawing number>"}) {
        // The " - " closes the name: "  SAVE - " does not match the line of SAVEAS, so a count of
        // one holds for each command.
        const std::vector<std::string> lines = linesStartingWith(run.output, std::string("  ") + name + " - ");
        EXPECT_EQ(lines.size(), 1u) << name << "\n" << run.output;
    }
    // ElementsAre with one matcher also demands exactly one line. The line of DWGPROP is not
    // caught, as it lacks the final S.
    EXPECT_THAT(linesStartingWith(run.output, "  DWGPROPS"), ElementsAre(HasSubstr(" - group KORX_DWGPROPS")));
    EXPECT_THAT(linesStartingWith(run.output, "  KXTESTRUN"),
                ElementsAre(StartsWith("  KXTESTRUN (also PROBELAUF) - group KXTEST")));
}

TEST_F(ModuleTest, ALockedModuleStaysLoadedUntilTheHostEnds) {
    const kxtest::ProgramRun run =
        runScript("APPLOAD \"" + m_bin + "e2e_locked_module.dll\"\nAPPUNLOAD e2e_locked_module\n");
    EXPECT_EQ(run.exitCode, 1u) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Error: e2e_locked_module.dll is locked"));
    // A second line here would mean that the refused APPUNLOAD had already sent the module its
    // unload message.
    EXPECT_EQ(marks(L"test-module-unloaded.txt"), "unloaded\n") << "unloaded once, at the end";
}

TEST_F(ModuleTest, ModuleCommandErrorsAreReported) {
    // A copy of the module without its resource library beside it refuses to load.
    CreateDirectoryW(m_folder.file(L"lonely").c_str(), nullptr);
    // The copy needs a name of its own: vorlik.dll is loaded at start, and a second module of that
    // name is refused before it gets to its resources.
    kxtest::writeBytes(m_folder.file(L"lonely\\vorlik-copy.dll"), kxtest::readBytes(m_binFolder + L"vorlik.dll"));
    const struct {
        std::string script;
        const char* error;
    } cases[] = {
        {"APPLOAD\n", "Error: APPLOAD needs the path of a module."},
        {"APPUNLOAD\n", "Error: APPUNLOAD needs the name of a loaded module."},
        {"APPLOAD missing.dll\n", "Error: Cannot load the module \""},
        {"APPLOAD \"" + m_bin + "vorlik.dll\"\n", "Error: A module named vorlik.dll is loaded already."},
        {"APPLOAD \"" + m_bin + "kxcore.dll\"\n", "Error: kxcore.dll is not an application module"},
        {"APPUNLOAD nothing.dll\n", "Error: No module named nothing.dll is loaded."},
        {"APPLOAD lonely\\vorlik-copy.dll\n", "Error: vorlik-copy.dll refused to load."},
    };
    // One run for each case, so that the exit code and the message belong to that single line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const kxtest::ProgramRun run = runScript(c.script);
        EXPECT_EQ(run.exitCode, 1u) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.error));
    }
}

TEST_F(ModuleTest, LibrariesComeFromTheModulesFolderNeverFromTheCurrentOne) {
    // Built beside the binaries' folder; the path made full, as a long-path form cannot hold "..".
    const std::string planted =
        kxtest::readBytes(korvex::fullPathOf(m_binFolder + L"..\\planted\\e2e_planted_dependency.dll"));
    // The scripts run in this folder, so the library now lies in the host's current folder but not
    // beside the module that needs it.
    kxtest::writeBytes(m_folder.file(L"e2e_planted_dependency.dll"), planted);
    CreateDirectoryW(m_folder.file(L"modules").c_str(), nullptr);
    kxtest::writeBytes(m_folder.file(L"modules\\e2e_dependent_module.dll"),
                       kxtest::readBytes(m_binFolder + L"e2e_dependent_module.dll"));
    // The last step shows that this file appears when the library is taken, which gives its
    // absence in the first two steps a meaning. The steps cannot change places, since the mark
    // stays once written.
    const std::wstring ranMark = m_folder.file(L"planted-library-ran.txt");

    const kxtest::ProgramRun refused = runScript("APPLOAD modules\\e2e_dependent_module.dll\n");
    EXPECT_EQ(refused.exitCode, 1u) << refused.output;
    EXPECT_THAT(refused.output, HasSubstr("Error: Cannot load the module \"" + korvex::toUtf8(m_folder.path()) +
                                          "modules\\e2e_dependent_module.dll\": a library it needs is neither in "
                                          "its own folder nor in the system's"));
    EXPECT_FALSE(kxtest::fileExists(ranMark)) << "the planted library ran";

    // Code of the host's process that names a library without a folder does not find it either.
    const kxtest::ProgramRun searched = runScript("APPLOAD \"" + m_bin + "e2e_locked_module.dll\"\nKXTESTSEARCH\n");
    // The command succeeds whether or not it finds the library; only its mark tells which.
    EXPECT_EQ(searched.exitCode, 0u) << searched.output;
    EXPECT_EQ(marks(L"test-module-search.txt"), "not found\n");
    EXPECT_FALSE(kxtest::fileExists(ranMark)) << "the planted library ran";

    // Beside the module, the library is the module's own and is taken.
    kxtest::writeBytes(m_folder.file(L"modules\\e2e_planted_dependency.dll"), planted);
    // The same line as in the first step: only the place of the library has changed.
    const kxtest::ProgramRun loaded = runScript("APPLOAD modules\\e2e_dependent_module.dll\n");
    EXPECT_EQ(loaded.exitCode, 0u) << loaded.output;
    EXPECT_THAT(loaded.output, HasSubstr("Loaded e2e_dependent_module.dll (commands: none)."));
    EXPECT_TRUE(kxtest::fileExists(ranMark));
}

TEST_F(ModuleTest, AFileThatIsNoLibraryIsNamedInTheSystemsWords) {
    kxtest::writeBytes(m_folder.file(L"not-a-module.dll"), "plain text, not a library\n");
    const std::string path = korvex::toUtf8(m_folder.file(L"not-a-module.dll"));
    const kxtest::ProgramRun run = runScript("APPLOAD not-a-module.dll\n");
    EXPECT_EQ(run.exitCode, 1u) << run.output;
    const std::string prefix = "Error: Cannot load the module \"" + path + "\": ";
    ASSERT_THAT(run.output, HasSubstr(prefix));
    // Relies on the ASSERT above: with the prefix absent, find would give npos and the sum would
    // wrap round to a wrong offset.
    const std::string reason = run.output.substr(run.output.find(prefix) + prefix.size());
    // The prefix holds the path as well, so a search of the whole output would prove nothing. Only
    // the rest of that line, the system's reason, is searched.
    EXPECT_THAT(reason.substr(0, reason.find('\n')), HasSubstr(path));
    // Windows message texts hold %1 where the file name belongs; it must have been filled in.
    EXPECT_THAT(run.output, Not(HasSubstr("%1")));
}

TEST_F(ModuleTest, SeveralDrawingsOpenAndTheWorkingOneIsChosen) {
    // Each SAVEAS follows a SWITCH, so the titles in the two files tell which drawing was the
    // working one. SWITCH 3 comes last because it must fail: only two are open.
    const kxtest::ProgramRun run = runScript(
        "OPEN plan.dwg\nOPEN fit-out.dwg\nDRAWINGS\nSWITCH 1\nSAVEAS first.dwg\nSWITCH 2\nSAVEAS second.dwg\n"
        "SWITCH 3\n");
    EXPECT_EQ(run.exitCode, 1u) << run.output;
    EXPECT_THAT(run.output, HasSubstr("  1 plan.dwg ("));
    // The asterisk marks the working drawing, here the one opened last.
    EXPECT_THAT(run.output, HasSubstr("* 2 fit-out.dwg ("));
    EXPECT_THAT(run.output, HasSubstr("Error: There is no drawing \"3\": give a number from 1 to 2"));
    EXPECT_EQ(drawing(L"first.dwg")["title"], "Site plan, north wing");
    EXPECT_EQ(drawing(L"second.dwg")["title"], "Office fit-out, level 3");
}

}  // namespace
