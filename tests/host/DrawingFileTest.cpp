// The drawing file: what it keeps, and what it refuses without touching the file.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include "korvex/core/Documents.h"
#include "korvex/core/DrawingFile.h"
#include "korvex/core/Utf8.h"
#include "tests/support/HostTest.h"
#include "tests/support/TempFolder.h"

namespace {

using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;
namespace drawing_file = korvex::drawing_file;

class DrawingFileTest : public kxtest::HostTest {
protected:
    kxtest::TempFolder m_folder;
};

// Values chosen so that a loss shows: a line break, letters beyond ASCII, and custom entries with
// an empty name and with an empty value.
korvex::DrawingData everyField() {
    korvex::DrawingData data;
    data.summary = {L"Title",
                    L"Subject",
                    L"Author",
                    L"Keywords",
                    L"Comments\r\nsecond line",
                    L"lastsaver",
                    L"R7",
                    {{L"Client", L"Ünïcødé \u6771\u4eac", {}}, {L"", L"empty name", {}}, {L"Empty value", L"", {}}}};
    data.hyperlinkBase = L"https://example.org/a b/";
    // A leap day in its last millisecond: rounding to seconds or a wrong calendar would move it to
    // another day.
    data.created = KxDbDate::fromCalendar(2, 29, 2024, 23, 59, 59, 999);
    data.updated = KxDbDate::fromCalendar(1, 1, 2025, 0, 0, 0, 1);
    // Three days and 17 ms, or 259,200,017 ms; the odd 17 would be lost if the time were kept in
    // whole seconds.
    data.editingMilliseconds = 3 * 86'400'000LL + 17;
    data.savedBy = {L"Tessaline Draft 7", L"Tessaline"};
    return data;
}

TEST_F(DrawingFileTest, EveryFieldSurvivesWritingAndReading) {
    const std::wstring file = m_folder.file(L"all.dwg");
    ASSERT_TRUE(drawing_file::write(file, everyField()));
    const drawing_file::ReadResult read = drawing_file::read(file);
    ASSERT_TRUE(read.outcome) << korvex::toUtf8(read.outcome.message);
    EXPECT_EQ(read.data, everyField());
    // Comparing the data alone would also pass if writing and reading shared the same mistake.
    // This fixes the form of a date in the file itself, milliseconds included.
    EXPECT_THAT(kxtest::readBytes(file), HasSubstr("\"created\": \"2024-02-29T23:59:59.999\""));
}

TEST_F(DrawingFileTest, UnknownMembersAreKeptOnSave) {
    const std::wstring file = m_folder.file(L"other.dwg");
    // Works on a copy, because the test saves over the file and later reads the sample again for
    // comparison.
    kxtest::writeBytes(file, kxtest::readBytes(kxtest::samplePath(L"other-software.dwg")));
    ASSERT_TRUE(korvex::Documents::instance().open(file));
    korvex::Drawing& drawing = *korvex::Documents::instance().working();
    // Changes a copy and hands the whole summary back, so whatever the first custom entry carries
    // besides its name and value has to travel with it.
    korvex::SummaryData summary = drawing.data().summary;
    summary.custom[0].value = L"Varga and Partners";
    drawing.setSummary(summary);
    ASSERT_TRUE(korvex::Documents::instance().save(drawing));

    const Json before = Json::parse(kxtest::readBytes(kxtest::samplePath(L"other-software.dwg")));
    const Json after = Json::parse(kxtest::readBytes(file));
    // A member at the top level that belongs to other software has to come through the save
    // unchanged.
    EXPECT_EQ(after["tessalineLayerState"], before["tessalineLayerState"]);
    // The same inside the very entry whose value was changed: the save must not rebuild the entry
    // from name and value alone.
    EXPECT_EQ(after["custom"][0]["exportedBy"], "Tessaline Draft 7");
    EXPECT_EQ(after["custom"][0]["value"], "Varga and Partners");
}

TEST_F(DrawingFileTest, AByteOrderMarkIsAccepted) {
    // Goes straight to the parser, without a file. The text has just the format and the version,
    // which shows that everything else may be left out. One mark at the start is skipped; the
    // table below has a second one refused.
    const drawing_file::ReadResult read =
        korvex::drawing_format::parse("\xEF\xBB\xBF{\"format\": \"korvex-drawing\", \"version\": 1}");
    EXPECT_TRUE(read.outcome) << korvex::toUtf8(read.outcome.message);
}

TEST_F(DrawingFileTest, AnUnreadableOrMalformedFileIsRefusedAndLeftAsItWas) {
    // The cases go from bytes that are no JSON, through a wrong format or version, to single
    // members with a wrong value. Custom entries are counted from 1 in the messages, so the number
    // in the second entry gives "custom entry 2". 2023-02-29 is refused because 2023 is no leap
    // year. The longest editing time is a valid 64-bit number and still too much. The 100,000 open
    // brackets have to be stopped at the limit of 256 levels, since a parser that calls itself for
    // each level could run out of stack.
    const struct {
        const char* what;
        // A `std::string`, because one case has a NUL byte in the middle and a plain C string
        // would end there.
        std::string bytes;
        // Only a part of the message, looked for with `HasSubstr`.
        const wchar_t* reason;
    } cases[] = {
        {"empty", "", L"not valid UTF-8 JSON"},
        {"not JSON", "DWG binary \x01\x02", L"not valid UTF-8 JSON"},
        {"cut short", R"({"format": "korvex-drawing", "version": 1, "title": "Pl)", L"not valid UTF-8 JSON"},
        {"invalid UTF-8", "{\"format\": \"korvex-drawing\", \"version\": 1, \"title\": \"\xC3\x28\"}",
         L"not valid UTF-8 JSON"},
        {"a list", R"([1, 2])", L"not a JSON object"},
        {"another format", R"({"format": "sketch", "version": 1})", L"not a Korvex drawing"},
        {"no version", R"({"format": "korvex-drawing"})", L"\"version\" is not a positive whole number"},
        {"version text", R"({"format": "korvex-drawing", "version": "1"})", L"\"version\" is not a positive"},
        {"newer version", R"({"format": "korvex-drawing", "version": 2})",
         L"version 2, newer than this host reads (1)"},
        {"title a number", R"({"format": "korvex-drawing", "version": 1, "title": 5})", L"\"title\" is not a text"},
        {"custom not a list", R"({"format": "korvex-drawing", "version": 1, "custom": {}})",
         L"\"custom\" is not a list"},
        {"custom entry without value", R"({"format": "korvex-drawing", "version": 1, "custom": [{"name": "a"}]})",
         L"custom entry 1 does not have a name and a value"},
        {"custom value a number",
         R"({"format": "korvex-drawing", "version": 1, "custom": [{"name": "a", "value": "b"}, {"name": "c", "value": 1}]})",
         L"custom entry 2's value is not a text"},
        {"no such day", R"({"format": "korvex-drawing", "version": 1, "created": "2023-02-29T10:00:00.000"})",
         L"\"created\" is not a date"},
        {"date without time", R"({"format": "korvex-drawing", "version": 1, "updated": "2023-02-20"})",
         L"\"updated\" is not a date"},
        {"negative editing time", R"({"format": "korvex-drawing", "version": 1, "editingTime": -5})",
         L"\"editingTime\" is not a whole number"},
        {"editing time longer than a date holds",
         R"({"format": "korvex-drawing", "version": 1, "editingTime": 9223372036854775807})",
         L"\"editingTime\" is not a whole number"},
        {"a NUL byte after the object", R"({"format": "korvex-drawing", "version": 1})" + std::string(1, '\0') + "{}",
         L"a NUL byte after the end of the document"},
        {"a second byte-order mark", "\xEF\xBB\xBF\xEF\xBB\xBF{\"format\": \"korvex-drawing\", \"version\": 1}",
         L"expected a value, found a byte-order mark"},
        {"a second object", R"({"format": "korvex-drawing", "version": 1} {})", L"'{' after the end of the document"},
        {"nested without end",
         R"({"format": "korvex-drawing", "version": 1, "x": )" + std::string(100'000, '[') + std::string(100'000, ']') +
             "}",
         L"nested deeper than 256 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes over the same file, so the folder never holds more than this one name.
        const std::wstring file = m_folder.file(L"bad.dwg");
        kxtest::writeBytes(file, c.bytes);
        // Opened through `Documents` and not by the reader alone, so that the message for the user
        // and the list of open drawings are checked too.
        const korvex::Outcome opened = korvex::Documents::instance().open(file);
        EXPECT_FALSE(opened.ok);
        EXPECT_THAT(opened.message, HasSubstr(file));
        EXPECT_THAT(opened.message, HasSubstr(c.reason));
        // A refused file must not leave a half-opened drawing behind. It would also upset the
        // cases that follow, which expect an empty list as well.
        EXPECT_TRUE(korvex::Documents::instance().list().empty());
        EXPECT_EQ(kxtest::readBytes(file), c.bytes);
        // The folder holds the file and nothing else: no temporary or backup copy stays behind
        // after the refusal.
        EXPECT_EQ(kxtest::listFolder(m_folder.path()), L"bad.dwg");
    }
}

TEST_F(DrawingFileTest, AMissingFileIsRefusedWithTheSystemsReason) {
    const korvex::Outcome opened = korvex::Documents::instance().open(m_folder.file(L"missing.dwg"));
    EXPECT_FALSE(opened.ok);
    EXPECT_THAT(opened.message, HasSubstr(L"missing.dwg"));
    // Opening must not create the file it failed to find.
    EXPECT_FALSE(kxtest::fileExists(m_folder.file(L"missing.dwg")));
}

}  // namespace
