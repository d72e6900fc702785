// DWGPROP on the real host services and the module's strings, its command line played by the
// test: what each option prints, what it writes into the drawing, and that a refused input
// fails the command with one line and leaves the drawing as it was.
#include "module/DwgPropCommand.h"

#include <gmock/gmock.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "framework/SafeFormat.h"
#include "framework/StringResource.h"
#include "korvex/core/Documents.h"
#include "korvex/core/DrawingData.h"
#include "korvex/core/HostSeams.h"
#include "resources/resource.h"
#include "tests/support/HostTest.h"
#include "tests/support/TempFolder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A command line that answers from a list (none left: cancelled) and keeps what was said.
class ScriptedCommandLine : public vorlik::CommandLineIo {
public:
    // Copied into a deque because ask takes the answers from the front, in the order in which the
    // command prompts.
    explicit ScriptedCommandLine(std::vector<std::wstring> answers) : m_answers(answers.begin(), answers.end()) {}

    // The prompt is kept before the answer is looked up, so a cancelled prompt is recorded too. On
    // cancellation text is left untouched.
    Answer ask(const std::wstring& prompt, bool, std::wstring& text) override {
        prompts.push_back(prompt);
        if (m_answers.empty()) {
            return Answer::kCancelled;
        }
        text = m_answers.front();
        m_answers.pop_front();
        return Answer::kGiven;
    }
    void print(const std::wstring& line) override { printed.push_back(line); }
    void fail(const std::wstring& message) override { failures.push_back(message); }

    std::vector<std::wstring> prompts;
    std::vector<std::wstring> printed;
    std::vector<std::wstring> failures;

private:
    std::deque<std::wstring> m_answers;
};

// In this raw literal \n and \t are JSON escapes, so the opened drawing holds a real line break
// and a real tab. Client alone has a member besides name and value, which shows whether a change
// loses what the command does not know.
constexpr char kDrawing[] = R"({
  "format": "korvex-drawing",
  "version": 1,
  "title": "Site plan",
  "comments": "Two\nlines",
  "hyperlinkBase": "https://example.org/",
  "custom": [
    {"name": "Client", "value": "Harbour Works", "exportedBy": "Tessaline Draft 7"},
    {"name": "Phase", "value": "2"},
    {"name": "Notes", "value": "a\tb"}
  ]
}
)";

class DwgPropCommandTest : public kxtest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        openDrawing();
    }

    // The drawing as the file holds it, opened anew as the working drawing.
    void openDrawing() {
        // Closing everything first drops the edits of an earlier run, and the file is written
        // afresh, so each opening starts from kDrawing.
        korvex::Documents::instance().closeAll();
        kxtest::writeBytes(m_folder.file(L"plan.dwg"), kDrawing);
        ASSERT_TRUE(korvex::Documents::instance().open(m_folder.file(L"plan.dwg")));
    }

    // Looked up at each call, so it follows a change of the working drawing; a reference kept
    // across openDrawing would not.
    korvex::Drawing& drawing() { return *korvex::Documents::instance().working(); }

    // Each run gets a command line of its own and hands it back, so prompts, prints and failures
    // belong to that one command.
    ScriptedCommandLine run(std::vector<std::wstring> answers) {
        ScriptedCommandLine line(std::move(answers));
        vorlik::RunDwgProp(line);
        return line;
    }

    // The entries in the drawing's own order, as name=value, so that comparisons also catch an
    // entry that moved.
    std::vector<std::wstring> customNames() {
        std::vector<std::wstring> names;
        for (const korvex::CustomEntry& entry : drawing().data().summary.custom) {
            names.push_back(entry.name + L"=" + entry.value);
        }
        return names;
    }

    std::wstring file(const wchar_t* name) const { return m_folder.file(name); }

    kxtest::TempFolder m_folder;
};

// A refused input: one line, nothing written.
void ExpectRefused(const ScriptedCommandLine& line, const std::wstring& said) {
    // ElementsAre takes exactly one element, so a second failure line fails the check as well.
    EXPECT_THAT(line.failures, ElementsAre(said));
}

TEST_F(DwgPropCommandTest, ListPrintsTheSummaryTextsAndEveryCustomPropertyALineEach) {
    // Empty fields still print their line, ending in the tab after the name. A text with a tab or
    // a line break is put in quotes, so that it cannot be taken for another column or line.
    const ScriptedCommandLine line = run({L"list"});
    EXPECT_THAT(
        line.printed,
        ElementsAre(L"summary\tTITLE\tSite plan", L"summary\tSUBJECT\t", L"summary\tAUTHOR\t", L"summary\tKEYWORDS\t",
                    L"summary\tCOMMENTS\t\"Two\nlines\"", L"summary\tHYPERLINKBASE\thttps://example.org/",
                    L"custom\tClient\tHarbour Works", L"custom\tPhase\t2", L"custom\tNotes\t\"a\tb\""));
    EXPECT_THAT(line.failures, IsEmpty());
    // LIST needs nothing beyond the option, so one prompt is all it may ask.
    EXPECT_THAT(line.prompts, ElementsAre(AfxLoadString(IDS_DWGPROP_PROMPT_OPTION)));
}

TEST_F(DwgPropCommandTest, EachChangeIsWrittenAndCommittedAndEveryEntryKeepsItsMembers) {
    struct Case {
        const char* what;
        std::vector<std::wstring> answers;
        // Left empty where the command must not change the entries; the loop then compares with
        // the names from before the run.
        std::vector<std::wstring> custom;  // the committed entries, name=value
        std::vector<std::wstring> printed;
    };
    const std::vector<Case> cases = {
        {"GET in other letter case prints the value", {L"Get", L"client"}, {}, {L"Harbour Works"}},
        {"SET of a new name appends it",
         {L"SET", L"Sheet", L"A-101"},
         {L"Client=Harbour Works", L"Phase=2", L"Notes=a\tb", L"Sheet=A-101"},
         {}},
        {"SET of a name in other case keeps the name",
         {L"set", L"PHASE", L"3"},
         {L"Client=Harbour Works", L"Phase=3", L"Notes=a\tb"},
         {}},
        {"SET trims the name",
         {L"set", L"  Drawn by ", L" ML "},
         {L"Client=Harbour Works", L"Phase=2", L"Notes=a\tb", L"Drawn by= ML "},
         {}},
        {"DELETE in any case", {L"delete", L"CLIENT"}, {L"Phase=2", L"Notes=a\tb"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened anew for each case, so that no case sees the entries which the one before it set
        // or deleted.
        openDrawing();
        const std::vector<std::wstring> before = customNames();
        const ScriptedCommandLine line = run(c.answers);
        EXPECT_THAT(line.failures, IsEmpty());
        EXPECT_EQ(line.printed, c.printed);
        EXPECT_EQ(customNames(), c.custom.empty() ? before : c.custom);
        for (const korvex::CustomEntry& entry : drawing().data().summary.custom) {
            // Holds for new entries too: Sheet and Drawn by start with nothing kept, while Client
            // keeps its extra member when its neighbours change.
            EXPECT_EQ(entry.kept.empty(), entry.name != L"Client") << "only Client keeps exportedBy";
        }
    }
}

TEST_F(DwgPropCommandTest, SummarySetsAnyOfTheSixFields) {
    run({L"summary", L"title", L"North wing"});
    // An empty answer is given, not cancelled, so it clears the field that the file had filled.
    run({L"SUMMARY", L"HyperlinkBase", L""});
    EXPECT_EQ(drawing().data().summary.title, L"North wing");
    EXPECT_EQ(drawing().data().hyperlinkBase, L"");
    EXPECT_EQ(drawing().data().summary.comments, L"Two\nlines");
}

TEST_F(DwgPropCommandTest, ARefusedInputSaysWhatAndWhyAndChangesNothing) {
    // One copy serves all the cases without reopening the drawing, since none of them may change
    // it.
    const korvex::DrawingData before = drawing().data();
    struct Case {
        const char* what;
        std::vector<std::wstring> answers;
        // Left empty for the missing file, where only the file's name is looked for in the
        // message.
        std::wstring said;
    };
    const std::vector<Case> cases = {
        {"an unknown option", {L"RENAME"}, AfxFormatStringN(IDS_DWGPROP_UNKNOWN_OPTION, std::wstring_view(L"RENAME"))},
        {"GET of a missing property",
         {L"GET", L"Sheet"},
         AfxFormatStringN(IDS_DWGPROP_NO_PROPERTY, std::wstring_view(L"Sheet"))},
        {"DELETE of a missing property",
         {L"DELETE", L"Sheet"},
         AfxFormatStringN(IDS_DWGPROP_NO_PROPERTY, std::wstring_view(L"Sheet"))},
        {"SET of an empty name", {L"SET", L"   ", L"x"}, AfxLoadString(IDS_DWGPROP_NAME_EMPTY)},
        {"SET of an invisible name",
         {L"SET", L"Client\u200B", L"x"},
         AfxFormatStringN(IDS_DWGPROP_NAME_REFUSED, std::wstring_view(L"Client\u200B"))},
        {"SET of a name with a colon",
         {L"SET", L"a:b", L"x"},
         AfxFormatStringN(IDS_DWGPROP_NAME_REFUSED, std::wstring_view(L"a:b"))},
        {"an unknown summary field",
         {L"SUMMARY", L"NOTES", L"x"},
         AfxFormatStringN(IDS_DWGPROP_UNKNOWN_FIELD, std::wstring_view(L"NOTES"))},
        {"IMPORT of a missing file", {L"IMPORT", file(L"none.tsv")}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScriptedCommandLine line = run(c.answers);
        if (c.said.empty()) {
            ASSERT_EQ(line.failures.size(), 1u);
            EXPECT_THAT(line.failures.front(), testing::HasSubstr(L"none.tsv"));
        } else {
            ExpectRefused(line, c.said);
        }
        EXPECT_EQ(drawing().data(), before);
    }
    // A cancelled prompt has ended the command, and the command line has said so.
    const ScriptedCommandLine cancelled = run({L"SET", L"Sheet"});
    // SET asks for a value after the name, and the list has run out by then, so ask returns
    // kCancelled. The command adds no failure line of its own.
    EXPECT_THAT(cancelled.failures, IsEmpty());
    EXPECT_EQ(drawing().data(), before);
}

TEST_F(DwgPropCommandTest, ImportSetsEveryLineOrNoneAndReportsTheRefusedOnesByNumber) {
    // Covers a byte order mark, which must not become part of the name Phase, an empty line, which
    // is skipped, and a quoted value that runs over a line break.
    kxtest::writeBytes(file(L"set.tsv"), "\xEF\xBB\xBFPhase\t4\r\nSheet\tA-102\r\n\r\nNotes\t\"multi\r\nline\"\r\n");
    ScriptedCommandLine line = run({L"import", file(L"set.tsv")});
    EXPECT_THAT(line.failures, IsEmpty());
    // Phase and Notes keep their places with new values, and Sheet is appended at the end. The
    // line break inside the quotes stays as \r\n.
    EXPECT_THAT(customNames(),
                ElementsAre(L"Client=Harbour Works", L"Phase=4", L"Notes=multi\r\nline", L"Sheet=A-102"));
    // The count is of properties, not lines: the file's text spans five lines, one of them empty
    // and two of them a single value, which leaves 3.
    EXPECT_THAT(line.printed,
                ElementsAre(AfxFormatStringN(IDS_DWGPROP_IMPORTED, 3, std::wstring_view(file(L"set.tsv")))));

    const korvex::DrawingData before = drawing().data();
    kxtest::writeBytes(file(L"bad.tsv"), "Good\t1\r\n\tno name\r\nBad:name\t2\r\n");
    line = run({L"IMPORT", file(L"bad.tsv")});
    EXPECT_THAT(
        line.printed,
        ElementsAre(
            AfxFormatStringN(IDS_DWGPROP_LINE_REFUSED, 2, std::wstring_view(AfxLoadString(IDS_DWGPROP_NAME_EMPTY))),
            AfxFormatStringN(
                IDS_DWGPROP_LINE_REFUSED, 3,
                std::wstring_view(AfxFormatStringN(IDS_DWGPROP_NAME_REFUSED, std::wstring_view(L"Bad:name"))))));
    ExpectRefused(line, AfxFormatStringN(IDS_DWGPROP_IMPORT_REFUSED, std::wstring_view(file(L"bad.tsv")), 2));
    // Good is not written either: a single refused line holds back the whole file.
    EXPECT_EQ(drawing().data(), before);

    // The byte F6 followed by an ASCII letter is not valid UTF-8, so the file is refused as a
    // whole, not line by line.
    kxtest::writeBytes(file(L"latin1.tsv"), "Ort\tK\xF6ln\r\n");
    line = run({L"IMPORT", file(L"latin1.tsv")});
    ExpectRefused(line, AfxFormatStringN(IDS_DWGPROP_NOT_UTF8, std::wstring_view(file(L"latin1.tsv"))));
    EXPECT_EQ(drawing().data(), before);
}

TEST_F(DwgPropCommandTest, ExportWritesWhatImportReadsBackIntoAnotherDrawing) {
    const ScriptedCommandLine exported = run({L"EXPORT", file(L"out.tsv")});
    EXPECT_THAT(exported.failures, IsEmpty());
    // Only the custom properties are exported, without the summary fields. A value is quoted only
    // where it needs it, here for the tab in Notes.
    EXPECT_EQ(kxtest::readBytes(file(L"out.tsv")), "Client\tHarbour Works\r\nPhase\t2\r\nNotes\t\"a\tb\"\r\n");
    const std::vector<std::wstring> listed = run({L"LIST"}).printed;

    // A new drawing has none of these entries, so whatever is listed after the import came from
    // the file.
    korvex::Documents::instance().newDrawing();
    ASSERT_THAT(run({L"IMPORT", file(L"out.tsv")}).failures, IsEmpty());
    std::vector<std::wstring> custom = run({L"LIST"}).printed;
    std::vector<std::wstring> expected = listed;
    // Summary lines are dropped from both lists before comparing, since the file does not carry
    // them and the new drawing has no reason to match there.
    std::erase_if(custom, [](const std::wstring& l) { return !l.starts_with(L"custom\t"); });
    std::erase_if(expected, [](const std::wstring& l) { return !l.starts_with(L"custom\t"); });
    EXPECT_EQ(custom, expected);

    const ScriptedCommandLine refused = run({L"EXPORT", file(L"no-such-folder\\out.tsv")});
    ASSERT_EQ(refused.failures.size(), 1u);
    // The message has to name the path, so that the user can see which target could not be
    // written.
    EXPECT_THAT(refused.failures.front(), testing::HasSubstr(L"no-such-folder"));
}

TEST_F(DwgPropCommandTest, AFailedCommitFailsTheCommandWithTheDialogsMessage) {
    const korvex::DrawingData before = drawing().data();
    // Makes the write to the drawing fail after the input has been accepted, so the command gets
    // as far as its commit.
    korvex::seams::failCall(korvex::seams::Call::putSummaryInfo);
    const ScriptedCommandLine line = run({L"SET", L"Sheet", L"A-101"});
    ExpectRefused(line, AfxLoadString(IDS_COMMIT_FAILED));
    EXPECT_EQ(drawing().data().summary, before.summary);
}

TEST_F(DwgPropCommandTest, WithoutTheDrawingsPropertiesNothingIsAsked) {
    korvex::seams::failCall(korvex::seams::Call::getSummaryInfo);
    const ScriptedCommandLine line = run({L"LIST"});
    ExpectRefused(line, AfxLoadString(IDS_DWGPROP_NO_SUMMARY));
    // The properties are fetched before the first prompt, so the scripted LIST is never asked for.
    EXPECT_THAT(line.prompts, IsEmpty());
}

}  // namespace
