// A module command's prompts in korvex.exe --script: answered by the words after its name and
// by the script's following lines, and what the output shows of each answer, of the command's
// own lines and of its failure, which stops the run with status 1.
#include <windows.h>
#include <gmock/gmock.h>
#include <string>
#include <vector>
#include "korvex/core/Utf8.h"
#include "tests/e2e/ScriptedHostTest.h"

namespace {

using Lines = std::vector<std::string>;
using PromptScriptTest = kxtest::ScriptedHostTest;

// The lines of output from the first that starts with from.
Lines linesFrom(const std::string& output, const std::string& from) {
    // Cuts at each CRLF and leaves it out: "Command: K\r\nDone.\r\n" gives "Command: K" and
    // "Done.". The CRLF at the very end adds no empty line, because at then equals the size and
    // the loop stops. If from does not occur, the result is empty and the comparison with the
    // expected lines fails.
    Lines lines;
    std::size_t at = output.find(from);
    while (at != std::string::npos && at < output.size()) {
        const std::size_t end = output.find("\r\n", at);
        // A last line without a CRLF is taken to the end of the text; at then becomes npos, which
        // ends the loop.
        lines.push_back(output.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? end : end + 2;
    }
    return lines;
}

// Words left over from the current line answer first; only when none is left does a prompt read a
// new line. So in "alpha beta go" the text prompt gets just beta, while a line of its own reaches
// it whole, with its leading blanks and quotes. At a prompt that gets no answer the module returns
// without calling kxedFail, so status 1 comes from the host there.
TEST_F(PromptScriptTest, AnswersComeFromTheCommandsWordsThenFromTheFollowingLines) {
    const struct {
        const char* what;
        std::string script;
        unsigned long status;
        // Everything printed from the command's echo to the end, so one extra or missing line
        // fails the case. With answers left over, "Done." stands before the error: the command has
        // run to its end by then.
        Lines shown;
    } cases[] = {
        {"every answer on the command's line",
         "KXTESTASK alpha \"two words\" go\n",
         0,
         {"Command: KXTESTASK alpha \"two words\" go", "First word: alpha", "Second text: two words",
          "[alpha] [two words]", "Go on or fail: go", "Done."}},
        {"answers on the following lines, comments passed over; a text prompt takes the whole line",
         "kxtestask\nalpha\n; not an answer\n  \"a whole\" line, as typed\ngo\n",
         0,
         {"Command: kxtestask", "First word: alpha", "Second text:   \"a whole\" line, as typed",
          "[alpha] [  \"a whole\" line, as typed]", "Go on or fail: go", "Done."}},
        {"a line's words answer the prompts in turn, the text prompt's too",
         "KXTESTASK\nalpha beta go\n",
         0,
         {"Command: KXTESTASK", "First word: alpha", "Second text: beta", "[alpha] [beta]", "Go on or fail: go",
          "Done."}},
        {"words in quotes with their blanks and quotes, and the empty text",
         "KXTESTASK \"say \"\"hi\"\"\" \"\" \"go\"\n",
         0,
         {"Command: KXTESTASK \"say \"\"hi\"\"\" \"\" \"go\"", "First word: say \"hi\"",
          "Second text:", "[say \"hi\"] []", "Go on or fail: go", "Done."}},
        {"the script ends at a prompt",
         "KXTESTASK alpha\n",
         1,
         {"Command: KXTESTASK alpha", "First word: alpha",
          "Second text:", "Error: The script has no more lines to answer the prompt.", "status -5002"}},
        {"the command fails",
         "KXTESTASK alpha beta fail\nNEW\nSAVEAS ran-on.dwg\n",
         1,
         {"Command: KXTESTASK alpha beta fail", "First word: alpha", "Second text: beta", "[alpha] [beta]",
          "Go on or fail: fail", "Error: Told to fail."}},
        {"an answer line that cannot be read",
         "KXTESTASK\n\"alpha\nNEW\nSAVEAS ran-on.dwg\n",
         1,
         {"Command: KXTESTASK", "First word: \"alpha",
          "Error: Cannot read the answer: a quoted word has no closing quote.", "status -5002"}},
        {"answers left over",
         "KXTESTASK alpha beta go \"one more\" \"\"\nNEW\nSAVEAS ran-on.dwg\n",
         1,
         {"Command: KXTESTASK alpha beta go \"one more\" \"\"", "First word: alpha", "Second text: beta",
          "[alpha] [beta]", "Go on or fail: go", "Done.",
          "Error: KXTESTASK asked for fewer answers than were given; left over: \"one more\" \"\""}},
        {"a command line that cannot be read",
         "KXTESTASK alpha \"beta\"gamma\nNEW\nSAVEAS ran-on.dwg\n",
         1,
         {"Command: KXTESTASK alpha \"beta\"gamma",
          "Error: Cannot read the command: a quoted word goes on after its closing quote."}},
    };
    // Goes in front of each case's script, since each run is a new process that has not loaded the
    // module yet.
    const std::string load = "APPLOAD \"" + korvex::toUtf8(kxtest::programFolder()) + "e2e_prompt_module.dll\"\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ::DeleteFileW(m_folder.file(L"ran-on.dwg").c_str());
        const kxtest::ProgramRun run = runScript(load + c.script);
        EXPECT_EQ(run.exitCode, c.status) << run.output;
        // KXTESTASK has nine letters, so substr(0, 9) is the command's name as this case spells
        // it, in small letters too. Starting at its echo skips what the APPLOAD line prints.
        EXPECT_EQ(linesFrom(run.output, "Command: " + c.script.substr(0, 9)), c.shown) << run.output;
        EXPECT_FALSE(kxtest::fileExists(m_folder.file(L"ran-on.dwg"))) << "the run stops at the failure";
    }
}

}  // namespace
