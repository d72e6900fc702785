// DWGPROP in korvex.exe --script with the module: each option answered on the command's own
// line or on the lines after it, what it prints on standard output, what reaches the saved
// file, and a refused input or a script that ends at a prompt failing the run with the file
// as it was.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>

#include "tests/e2e/ScriptedHostTest.h"
#include "tests/support/TempFolder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Json = nlohmann::ordered_json;

class DwgPropScriptTest : public kxtest::ScriptedHostTest {
protected:
    void SetUp() override {
        copyOfSample(L"site-plan.dwg", L"plan.dwg");
        copyOfSample(L"custom-properties.dwg", L"fit-out.dwg");
    }
    std::string bytesOf(const wchar_t* name) const { return kxtest::readBytes(m_folder.file(name)); }
};

TEST_F(DwgPropScriptTest, EachOptionAnsweredOnItsLineReachesTheSavedFile) {
    const kxtest::ProgramRun run = runScript(
        "OPEN plan.dwg\n"
        "DWGPROP SET \"Project number\" 2025-007\n"
        "dwgprop set sheet \"A-101 rev B\"\n"
        "DWGPROP Summary title \"North wing, level 2\"\n"
        "DWGPROP SUMMARY HYPERLINKBASE \"\"\n"
        "DWGPROP GET \"PROJECT NUMBER\"\n"
        "SAVE\n");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_THAT(run.output, HasSubstr("2025-007"));
    const Json saved = drawing(L"plan.dwg");
    EXPECT_EQ(saved["title"], "North wing, level 2");
    EXPECT_EQ(saved["hyperlinkBase"], "");
    // Two properties at the start plus "Project number" make three: "set sheet" matched the
    // existing Sheet whatever its case and changed it in place.
    ASSERT_EQ(saved["custom"].size(), 3u);
    EXPECT_EQ(saved["custom"][1]["name"], "Sheet") << "the name keeps its letter case";
    EXPECT_EQ(saved["custom"][1]["value"], "A-101 rev B");
    // A new property goes to the end. ordered_json compares members in order too, so "name" must
    // be written before "value".
    EXPECT_EQ(saved["custom"][2], (Json{{"name", "Project number"}, {"value", "2025-007"}}));
}

TEST_F(DwgPropScriptTest, AnswersComeFromTheLinesAfterTheCommand) {
    // After a bare DWGPROP the option, the name and the value each take a whole line, so "Drawn
    // by" needs no quotes here.
    const kxtest::ProgramRun run = runScript(
        "OPEN plan.dwg\n"
        "DWGPROP\n"
        "SET\n"
        "Drawn by\n"
        "M. Lindqvist\n"
        "DWGPROP DELETE\n"
        "project\n"
        "SAVE\n");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    const Json saved = drawing(L"plan.dwg");
    // Two at the start, plus "Drawn by", less Project; Sheet therefore moves up to index 0.
    ASSERT_EQ(saved["custom"].size(), 2u);
    EXPECT_EQ(saved["custom"][0]["name"], "Sheet");
    EXPECT_EQ(saved["custom"][1], (Json{{"name", "Drawn by"}, {"value", "M. Lindqvist"}}));
}

TEST_F(DwgPropScriptTest, ARefusedInputOrAScriptEndingAtAPromptFailsTheRunAndChangesNothing) {
    struct Case {
        const char* what;
        const char* script;
        const char* said;
    };
    // Where SAVE follows the refused line, it must not run either: it would stamp the login name
    // and so change the file. The case that ends at a prompt has no SAVE, as the next line would
    // be taken as the value.
    for (const Case& c : {
             Case{"an unknown option", "DWGPROP RENAME Project\nSAVE\n", "\"RENAME\" is not an option"},
             Case{"a missing property", "DWGPROP GET Phase\nSAVE\n", "no custom property \"Phase\""},
             Case{"a refused name", "DWGPROP SET a:b 1\nSAVE\n", "\"a:b\" cannot be a property name"},
             Case{"an unreadable file", "DWGPROP IMPORT none.tsv\nSAVE\n", "Cannot read"},
             Case{"a script that ends at a prompt", "DWGPROP SET Sheet\n", "no more lines to answer the prompt"},
             Case{"words left over", "DWGPROP SET Sheet A-101 extra\nSAVE\n", "left over: extra"},
         }) {
        SCOPED_TRACE(c.what);
        const std::string before = bytesOf(L"plan.dwg");
        const kxtest::ProgramRun run = runScript(std::string("OPEN plan.dwg\n") + c.script);
        EXPECT_EQ(run.exitCode, 1u) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.said));
        EXPECT_EQ(bytesOf(L"plan.dwg"), before);
    }
}

TEST_F(DwgPropScriptTest, ExportedPropertiesImportIntoAnotherDrawingAsTheyWere) {
    // Both drawings go through one run, so the first LIST shows fit-out.dwg and the second
    // plan.dwg. Project and Sheet are deleted first, or they would stand among the imported
    // properties and upset the counts and the order.
    const kxtest::ProgramRun exported = runScript(
        "OPEN fit-out.dwg\n"
        "DWGPROP EXPORT set.tsv\n"
        "DWGPROP LIST\n"
        "CLOSE\n"
        "OPEN plan.dwg\n"
        "DWGPROP DELETE Project\n"
        "DWGPROP DELETE Sheet\n"
        "DWGPROP IMPORT set.tsv\n"
        "DWGPROP LIST\n"
        "SAVE\n");
    ASSERT_EQ(exported.exitCode, 0u) << exported.output;
    // The custom lines of the two LISTs, in the order they were printed.
    std::vector<std::string> custom;
    std::size_t at = 0;
    while ((at = exported.output.find("custom\t", at)) != std::string::npos) {
        // Stopping at either character keeps a "\r" out of the text. If the last line has no line
        // break, end is npos: substr takes the rest and the next find ends the loop.
        const std::size_t end = exported.output.find_first_of("\r\n", at);
        custom.push_back(exported.output.substr(at, end - at));
        at = end;
    }
    // Twelve lines from each LIST. This must be an ASSERT, as the loop below reads up to index 23.
    ASSERT_EQ(custom.size(), 24u) << exported.output;
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(custom[i], custom[12 + i]);
    }
    // Compared with the sample itself, not with the copy that the run opened; the drawings are
    // JSON text and parse directly.
    const Json sample = Json::parse(kxtest::readBytes(kxtest::samplePath(L"custom-properties.dwg")));
    const Json saved = drawing(L"plan.dwg");
    ASSERT_EQ(saved["custom"].size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(saved["custom"][i]["name"], sample["custom"][i]["name"]);
        EXPECT_EQ(saved["custom"][i]["value"], sample["custom"][i]["value"]);
    }
    EXPECT_THAT(exported.output, Not(HasSubstr("Error")));
}

}  // namespace
