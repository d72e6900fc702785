// DWGPROPS in korvex.exe --script with the module: the script drives the properties dialog
// through its dialog lines, the edits reach the saved file, Cancel and a failed commit leave
// the drawing as it was, and a dialog the script leaves open fails the run at once.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <string>
#include "tests/e2e/RunKorvex.h"
#include "tests/support/TempFolder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Json = nlohmann::ordered_json;

// Each test gets its own fixture, and so its own folder with fresh copies of the two samples.
// Scripts may save over the copies without touching the samples, and no test sees what another one
// saved.
class DwgPropsScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [sample, name] :
             {std::pair{L"site-plan.dwg", L"plan.dwg"}, std::pair{L"custom-properties.dwg", L"fit-out.dwg"}}) {
            kxtest::writeBytes(m_folder.file(name), kxtest::readBytes(kxtest::samplePath(sample)));
        }
    }
    // The test's folder is the host's current folder, so scripts name drawings without a path. A
    // second call in the same test overwrites commands.scr but finds the drawings as the run
    // before left them.
    kxtest::ProgramRun runScript(const std::string& script) {
        kxtest::writeBytes(m_folder.file(L"commands.scr"), script);
        return kxtest::runKorvex(L"--script commands.scr", m_folder.path(), m_settings);
    }
    // Reads the file from disk, so it shows what was saved and not what the host held in memory.
    // The ordered Json type keeps the keys in file order, and comparing two objects then depends
    // on that order.
    Json drawing(const std::wstring& name) { return Json::parse(kxtest::readBytes(m_folder.file(name))); }

    kxtest::TempFolder m_folder;
    // One settings root serves all runs of a test, so what the dialog remembers in one run is
    // there for the next.
    kxtest::SettingsRoot m_settings{L"e2e"};
};

// Summary page 1 (title 1023, comments 1027, hyperlink base 1028), Custom page 3 (Add 1079),
// Add dialog (name 1080, value 1081).
TEST_F(DwgPropsScriptTest, EditsConfirmedWithOkAreSavedAndShownAtTheNextOpening) {
    // The first CLICK OK closes the Add dialog, the second the properties dialog. The drawing is
    // then saved, closed and opened again, so the later EXPECT lines read values that went through
    // the file.
    const kxtest::ProgramRun run = runScript(
        "OPEN fit-out.dwg\n"
        "DWGPROPS\n"
        "DIALOG TAB 1\n"
        "DIALOG TEXT 1023 Office fit-out, level 4\n"
        "DIALOG TEXT 1027 Checked on site.\n"
        "DIALOG TAB 3\n"
        "DIALOG CLICK 1079\n"
        "DIALOG TEXT 1080 Phase\n"
        "DIALOG TEXT 1081 2\n"
        "DIALOG CLICK OK\n"
        "DIALOG CLICK OK\n"
        "SAVE\n"
        "CLOSE\n"
        "OPEN fit-out.dwg\n"
        "DWGPROPS\n"
        "; the Add button shows only on the Custom page, the one OK closed the dialog on\n"
        "DIALOG EXPECT 1079 &Add...\n"
        "DIALOG TAB 1\n"
        "DIALOG EXPECT 1023 Office fit-out, level 4\n"
        "DIALOG CLICK CANCEL\n"
        "QUIT\n");
    // Exit code 0 also covers the two DIALOG EXPECT lines: a text that differs ends the run with
    // 1, as the last test shows.
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Dialog: fit-out.dwg Properties"));
    EXPECT_THAT(run.output, HasSubstr("Dialog: Add Custom Property"));
    const Json saved = drawing(L"fit-out.dwg");
    EXPECT_EQ(saved["title"], "Office fit-out, level 4");
    EXPECT_EQ(saved["comments"], "Checked on site.");
    // The script never touches the subject; it must come through the OK and the save unchanged.
    EXPECT_EQ(saved["subject"], "Interior");
    // Twelve properties of the sample and the added one make 13. This is an ASSERT because the
    // next line reads index 12, and indexing a const Json array past its end is not checked.
    ASSERT_EQ(saved["custom"].size(), 13u);
    EXPECT_EQ(saved["custom"][12], (Json{{"name", "Phase"}, {"value", "2"}}));
    const Json sample = Json::parse(kxtest::readBytes(kxtest::samplePath(L"custom-properties.dwg")));
    // The twelve older properties must keep both their content and their order, so they are
    // compared index by index with the untouched sample.
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(saved["custom"][i], sample["custom"][i]) << i;
    }
}

TEST_F(DwgPropsScriptTest, CancelAndAFailedCommitLeaveTheSummaryAsItWas) {
    // The dialog opens three times: cancelled, confirmed while the commit is made to fail, and,
    // after SEAM OFF, opened again to read what the drawing now holds. Neither title typed before
    // may show there.
    const kxtest::ProgramRun run = runScript(
        "OPEN plan.dwg\n"
        "DWGPROPS\n"
        "DIALOG TAB 1\n"
        "DIALOG TEXT 1023 Cancelled title\n"
        "DIALOG CLICK CANCEL\n"
        "SEAM FAILCOMMIT\n"
        "DWGPROPS\n"
        "DIALOG TAB 1\n"
        "DIALOG TEXT 1023 Uncommitted title\n"
        "DIALOG TEXT 1028 https://example.org/new/\n"
        "DIALOG CLICK OK\n"
        "SEAM OFF\n"
        "DWGPROPS\n"
        "DIALOG TAB 1\n"
        "DIALOG EXPECT 1023 Site plan, north wing\n"
        "; the hyperlink base is the drawing's own, set at OK, whatever the commit did\n"
        "DIALOG EXPECT 1028 https://example.org/new/\n"
        "DIALOG CLICK CANCEL\n");
    // A failed commit is reported to the user as a message and is no script error, so the lines
    // after it still run and the exit code stays 0.
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_THAT(run.output,
                HasSubstr("Message: The drawing properties could not be written to the drawing. Your changes to the "
                          "summary and custom properties were not saved."));
    // The script has no SAVE, so the file may only change if the dialog itself wrote it.
    EXPECT_EQ(drawing(L"plan.dwg")["title"], "Site plan, north wing") << "nothing was saved";
}

// The host names a new drawing Drawing1.dwg in the current folder; a file of that name there
// is not the drawing's.
TEST_F(DwgPropsScriptTest, ANeverSavedDrawingShowsTheNotFoundForm) {
    // The decoy is a complete drawing, so a dialog that looked the new drawing up by its name
    // would find a file and fill the fields.
    kxtest::writeBytes(m_folder.file(L"Drawing1.dwg"), kxtest::readBytes(m_folder.file(L"plan.dwg")));
    // The lines that end in a space after 1016 and 1015 expect an empty text. The second half
    // opens a drawing that has a file and finds its name in 1016, which shows that the control is
    // not simply blank for every drawing.
    const kxtest::ProgramRun run = runScript(
        "NEW\n"
        "DWGPROPS\n"
        "DIALOG EXPECT 1016 \n"
        "DIALOG EXPECT 1015 \n"
        "DIALOG CLICK CANCEL\n"
        "OPEN plan.dwg\n"
        "DWGPROPS\n"
        "DIALOG EXPECT 1016 plan.dwg\n"
        "DIALOG CLICK CANCEL\n");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    // Without a file the caption carries the bare name Drawing1; with one it carries the file name
    // and its extension.
    EXPECT_THAT(run.output, HasSubstr("Dialog: Drawing1 Properties"));
    EXPECT_THAT(run.output, HasSubstr("Dialog: plan.dwg Properties"));
}

TEST_F(DwgPropsScriptTest, WithoutSummaryInformationTheCommandEndsSilently) {
    const kxtest::ProgramRun run = runScript("OPEN plan.dwg\nSEAM NOSUMMARYINFO\nDWGPROPS\nSEAM OFF\nQUIT\n");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    // The echo of the next command follows directly on that of DWGPROPS, so the command printed
    // nothing in between, neither a message nor an error.
    EXPECT_THAT(run.output, HasSubstr("Command: DWGPROPS\r\nCommand: SEAM OFF"));
    EXPECT_THAT(run.output, Not(HasSubstr("Dialog:")));
}

// A dialog that the script does not end, or a step that cannot be done, cancels the dialog
// and fails the run then and there: nothing after it runs, and nothing hangs.
TEST_F(DwgPropsScriptTest, ADialogTheScriptCannotFinishFailsTheRun) {
    // The steps go between DWGPROPS and a final SAVEAS. With empty steps the script therefore runs
    // straight from the open dialog into SAVEAS, which is the plainest way to leave a dialog open.
    const struct {
        std::string steps;
        const char* error;
    } cases[] = {
        {"", "Error: The script left the dialog \"plan.dwg Properties\" open; the dialog is cancelled."},
        {"DIALOG TAB 1\nDIALOG TEXT 1023 Changed\n", "Error: The script left the dialog \"plan.dwg Properties\" open"},
        {"DIALOG TEXT 4242 x\n", "Error: The dialog has no control \"4242\"; the dialog is cancelled."},
        {"DIALOG TEXT 1023 on the General page a check box\nDIALOG EXPECT 1023 Site plan, north wing\n",
         "Error: Control 1023 shows \"on the General page a check box\", not \"Site plan, north wing\""},
        {"DIALOG TAB 7\n", "Error: The dialog has no page \"7\""},
        {"DIALOG PRESS OK\n", "Error: Unknown dialog step \"PRESS\""},
        {"DIALOG TAB 3\nDIALOG CLICK 1078\n", "Error: Control 1078 cannot be pressed now"},
        // The Add dialog refuses the empty name and stays open.
        {"DIALOG TAB 3\nDIALOG CLICK 1079\nDIALOG CLICK OK\n",
         "Error: The script left the dialog \"Add Custom Property\" open"},
        {"DIALOG CLICK CANCEL\nDIALOG CLICK OK\n", "Error: No dialog is open for this dialog line."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        // SAVEAS is the probe for a run that went on too long: after.dwg can exist only if the
        // host carried out a line after the failing one.
        const kxtest::ProgramRun run = runScript("OPEN plan.dwg\nDWGPROPS\n" + c.steps + "SAVEAS after.dwg\n");
        EXPECT_EQ(run.exitCode, 1u) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.error)) << run.output;
        // All cases share one folder, so a file left by one case would make the later ones fail
        // too; look at the first failure.
        EXPECT_FALSE(kxtest::fileExists(m_folder.file(L"after.dwg")));
    }
    // Holds for all cases together: one of them typed a new title before its dialog was cancelled,
    // and none may have written to plan.dwg.
    EXPECT_EQ(drawing(L"plan.dwg")["title"], "Site plan, north wing");
}

}  // namespace
