// korvex.exe --script: drawings opened, saved and closed from a script file on disk.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include "korvex/core/Utf8.h"
#include "tests/e2e/ScriptedHostTest.h"
#include "tests/support/TempFolder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Json = nlohmann::ordered_json;

using ScriptTest = kxtest::ScriptedHostTest;

// The saved file is compared with the sample as a whole, after the members that a save may change
// have been set back to their old values. Json is the ordered kind, so the order of the members
// counts too.
TEST_F(ScriptTest, SavingASampleMovesItsUpdateDateOnAndKeepsEverythingElse) {
    for (const wchar_t* sample : {L"site-plan.dwg", L"custom-properties.dwg"}) {
        SCOPED_TRACE(korvex::toUtf8(sample));
        const std::wstring file = copyOfSample(sample, L"drawing copy.dwg");
        // before is const, and looking up a missing member in a const Json is undefined: both
        // samples must have updated, editingTime and lastSavedBy.
        const Json before = Json::parse(kxtest::readBytes(file));
        const kxtest::ProgramRun run = runScript("open \"drawing copy.dwg\"\nSave\nQUIT\n");
        EXPECT_EQ(run.exitCode, 0u) << run.output;
        EXPECT_THAT(run.output, HasSubstr("Saved \""));

        Json after = Json::parse(kxtest::readBytes(file));
        // The dates are compared as text, which works as long as they are written so that text
        // order is time order. editingTime may stay equal, as the run is short.
        EXPECT_GT(after["updated"].get<std::string>(), before["updated"].get<std::string>());
        EXPECT_GE(after["editingTime"].get<std::int64_t>(), before["editingTime"].get<std::int64_t>());
        after["updated"] = before["updated"];
        after["editingTime"] = before["editingTime"];
        // The module loaded at start stamps the saver's login name (see ModuleTest.cpp).
        after["lastSavedBy"] = before["lastSavedBy"];
        EXPECT_EQ(after, before);
    }
}

TEST_F(ScriptTest, ADrawingSavedByOtherSoftwareBecomesTheHostsOnSave) {
    const std::wstring file = copyOfSample(L"other-software.dwg", L"pump.dwg");
    const kxtest::ProgramRun run = runScript("OPEN pump.dwg\nSAVEAS converted.dwg\n");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    const Json converted = drawing(L"converted.dwg");
    EXPECT_EQ(converted["savedByApplication"], "Korvex");
    EXPECT_EQ(converted["tessalineLayerState"]["current"], "M-PIPE");
    // SAVEAS writes converted.dwg alone: the drawing that was opened keeps its bytes.
    EXPECT_EQ(kxtest::readBytes(file), kxtest::readBytes(kxtest::samplePath(L"other-software.dwg")));
}

TEST_F(ScriptTest, NewSaveAsCloseAndQuitEndsTheScript) {
    // The lines end in CRLF here, where the other scripts of these tests use a bare LF, and a
    // comment line comes first. NEW and SAVEAS after quit are there to leave after.dwg behind if
    // the script ran on.
    const kxtest::ProgramRun run = runScript(
        "; a new drawing\r\nnew\r\nsaveas \"first plan.dwg\"\r\nclose\r\nquit\r\nNEW\r\nSAVEAS after.dwg\r\n");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    const Json saved = drawing(L"first plan.dwg");
    EXPECT_EQ(saved["format"], "korvex-drawing");
    EXPECT_TRUE(saved["created"].is_string());
    EXPECT_EQ(saved["savedByMaker"], "Mirelan");
    EXPECT_FALSE(kxtest::fileExists(m_folder.file(L"after.dwg"))) << "nothing runs after QUIT";
    EXPECT_THAT(run.output, HasSubstr("Closed first plan.dwg."));
}

// A host command takes the rest of its line as it is: a path with spaces needs no quotes.
TEST_F(ScriptTest, AHostCommandsArgumentIsTheRestOfItsLine) {
    // The three blanks before the name are dropped and the two inside it are kept, so the file is
    // "second  plan.dwg". The script has no QUIT: reaching its end gives status 0 as well.
    const kxtest::ProgramRun run = runScript("NEW\nSAVEAS   second  plan.dwg  \n");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_TRUE(kxtest::fileExists(m_folder.file(L"second  plan.dwg")));
}

TEST_F(ScriptTest, AFailedCommandIsReportedAndEndsTheRunWithStatusOne) {
    // Cut off after the last colon, so the text cannot be parsed as JSON.
    kxtest::writeBytes(m_folder.file(L"broken.dwg"), "{\"format\": \"korvex-drawing\", \"version\": 1, \"title\": ");
    // Each error is only a part of the output, and stops at the opening quote where a file's path
    // would follow. SAVE needs NEW before it to get past "No drawing is open."; the unclosed quote
    // is reported even with no drawing open.
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"FROBNICATE\n", "Error: Unknown command \"FROBNICATE\"."},
        {"OPEN missing.dwg\n", "Error: Cannot open \""},
        {"OPEN broken.dwg\n", "it is not valid UTF-8 JSON"},
        {"OPEN\n", "Error: OPEN needs a file name."},
        {"SAVE\n", "Error: No drawing is open."},
        {"NEW\nSAVE\n", "has no file yet: save it with SAVEAS and a file name."},
        {"NEW now\n", "Error: NEW takes no argument."},
        {"SAVEAS \"unclosed.dwg\n", "Error: Cannot read the command: a quoted word has no closing quote."},
        {"NEW\nSAVEAS \"quoted.dwg\" more\n",
         "Error: Cannot read the command: there is more after the quoted argument."},
        {"NEW\nSAVEAS \"no such folder\\x.dwg\"\n", "Error: Cannot save to \""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // The two added lines would create ran-on.dwg if the script went on. That file is not
        // deleted between cases, so a case that leaves it behind makes the later ones fail too.
        const kxtest::ProgramRun run = runScript(std::string(c.script) + "NEW\nSAVEAS ran-on.dwg\n");
        EXPECT_EQ(run.exitCode, 1u) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.error));
        EXPECT_FALSE(kxtest::fileExists(m_folder.file(L"ran-on.dwg"))) << "the script stops at the failure";
    }
    EXPECT_EQ(kxtest::readBytes(m_folder.file(L"broken.dwg")),
              "{\"format\": \"korvex-drawing\", \"version\": 1, \"title\": ");
}

// A text holding U+0000 would reach the module cut at it, and a save would write it back cut:
// OPEN refuses the drawing, says where the text stands, and the file stays as it was.
TEST_F(ScriptTest, ADrawingWithANulInATextForTheModuleIsRefusedAndLeftAsItWas) {
    const struct {
        const char* member;
        const char* said;
    } cases[] = {
        {"\"title\": \"before\\u0000after\"",
         "\"title\" holds a NUL character (U+0000), which the host cannot hand out in a text (line 3, column 12)."},
        {"\"custom\": [{\"name\": \"a\", \"value\": \"b\\u0000\"}]",
         "custom entry 1's value holds a NUL character (U+0000), which the host cannot hand out in a text (line 3, "
         "column 37)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        const std::string bytes =
            "{\n  \"format\": \"korvex-drawing\", \"version\": 1,\n  " + std::string(c.member) + "\n}\n";
        kxtest::writeBytes(m_folder.file(L"cut.dwg"), bytes);
        // SAVE is there to rewrite the file if OPEN let the drawing in; the comparison of the
        // bytes would then show it.
        const kxtest::ProgramRun run = runScript("OPEN cut.dwg\nSAVE\n");
        EXPECT_EQ(run.exitCode, 1u) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.said));
        EXPECT_EQ(kxtest::readBytes(m_folder.file(L"cut.dwg")), bytes);
    }
}

// Here no command of a script gets to run, which sets status 2 apart from the 1 of a command that
// fails.
TEST_F(ScriptTest, AScriptThatCannotBeReadOrBadArgumentsGiveStatusTwo) {
    EXPECT_EQ(kxtest::runKorvex(L"--script nothing-here.scr", m_folder.path(), m_settings).exitCode, 2u);
    EXPECT_EQ(kxtest::runKorvex(L"--script", m_folder.path(), m_settings).exitCode, 2u);
    EXPECT_EQ(kxtest::runKorvex(L"--frobnicate", m_folder.path(), m_settings).exitCode, 2u);
    // This script exists and can be read, so the refusal below comes from giving both options.
    kxtest::writeBytes(m_folder.file(L"commands.scr"), "QUIT\n");
    const kxtest::ProgramRun both =
        kxtest::runKorvex(L"--script commands.scr --command DWGPROPS", m_folder.path(), m_settings);
    EXPECT_EQ(both.exitCode, 2u) << both.output;
    EXPECT_THAT(both.output, HasSubstr("--command is for the main window"));
}

TEST_F(ScriptTest, TheDrawingOnTheCommandLineIsOpenedFirst) {
    copyOfSample(L"site-plan.dwg", L"plan.dwg");
    // SAVEAS has something to save only if plan.dwg was opened before the script's first line; the
    // title then shows that it is the sample's drawing.
    kxtest::writeBytes(m_folder.file(L"commands.scr"), "SAVEAS copy.dwg\n");
    const kxtest::ProgramRun run = kxtest::runKorvex(L"plan.dwg --script commands.scr", m_folder.path(), m_settings);
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_EQ(drawing(L"copy.dwg")["title"], "Site plan, north wing");
}

}  // namespace
