// The drawing format: what the reader accepts and refuses, what it keeps as it stood, and
// where a refusal says the fault lies.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include "korvex/core/DrawingFormat.h"
#include "korvex/core/Utf8.h"

namespace {

using ::testing::HasSubstr;
namespace drawing_format = korvex::drawing_format;

std::string drawingWith(const std::string& members) {
    return R"({"format": "korvex-drawing", "version": 1)" + members + "}";
}

std::string message(const drawing_format::ReadResult& read) {
    return korvex::toUtf8(read.outcome.message);
}

// Any JSON value may stand in an unknown member; the reader takes and refuses exactly what a
// strict RFC 8259 reader does. (Numbers are kept as their text, so one beyond the range of a
// double, which such a reader refuses, is kept too: see the next test.)
TEST(DrawingFormatTest, UnknownMembersAreReadAsStrictJson) {
    const char* const values[] = {
        "0", "-0", "1.5e-3", "1E+2", "-12.0e7", "123456789012345678901234567890", "true", "false", "null", "[]", "{}",
        " [ 1 , [2, {\"a\": null}] ] ", "{\"a\": 1, \"a\": 2}", R"("\u00e9\ud83d\ude00")", R"("\/\b\f\n\r\t\"\\")",
        "\"\xC3\xA9\xE6\x9D\xB1\xF0\x9F\x98\x80\"",
        // refused
        "01", "-", "1.", ".5", "1e", "1e+", "+1", "0x10", "NaN", "Infinity", "tru", "nul", "\"abc", R"("\x")",
        R"("\u12")", R"("\ud800")", R"("\udc00")", R"("\ud800\u0041")", "\"a\tb\"", "\"a\nb\"", "[1,]", "[1 2]",
        "{\"a\" 1}", "{a: 1}", "{\"a\": 1,}", "'a'", "/*c*/ 1", "\"\xC0\xAF\"", "\"\xE0\x80\xAF\"", "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"", "\"\x80\"", "\"\xE2\x82\"", "\"\xFF\"", ""};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        const drawing_format::ReadResult read = drawing_format::parse(drawingWith(std::string(", \"x\": ") + value));
        EXPECT_EQ(read.outcome.ok, nlohmann::json::accept(value)) << message(read);
        if (!read.outcome.ok) {
            EXPECT_THAT(message(read), HasSubstr("not valid UTF-8 JSON (line 1, column "));
        }
    }
}

TEST(DrawingFormatTest, UnknownMembersAreWrittenBackByteForByte) {
    const std::string kept[] = {
        "\"big\" :  123456789012345678901234567890",
        "\"exact\": [1.50, 2E10, -0, 1e400]",
        "\"escaped\": \"\\u00e9\\/ \\ud83d\\ude00\"",
        "\"nested\": {\n\t\"b\" : [ ],  \"c\": {\"d\": null}\n}",
        "\"twice\": 1",
        "\"twice\": 2",
        "\"cut\": [\"a\\u0000b\", {\"\\u0000\": \"\\u0000\"}]",
    };
    const std::string entryKept = "\"exportedBy\":\"Tessaline\\tDraft\\u0000\"";
    std::string members = ", \"custom\": [{\"name\": \"a\", " + entryKept + ", \"value\": \"b\"}]";
    for (const std::string& member : kept) {
        members += ",\n" + member;
    }
    const drawing_format::ReadResult read = drawing_format::parse(drawingWith(members));
    ASSERT_TRUE(read.outcome) << message(read);

    const std::string written = drawing_format::serialize(read.data);
    for (const std::string& member : kept) {
        EXPECT_THAT(written, HasSubstr(member));
    }
    EXPECT_THAT(written, HasSubstr(entryKept));
    const drawing_format::ReadResult again = drawing_format::parse(written);
    ASSERT_TRUE(again.outcome) << message(again);
    EXPECT_EQ(again.data, read.data);
    EXPECT_EQ(drawing_format::serialize(again.data), written);
}

TEST(DrawingFormatTest, AKnownMemberIsKnownByItsNamesTextAndItsLastOccurrenceCounts) {
    const drawing_format::ReadResult read = drawing_format::parse(drawingWith(
        R"(, "\u0074itle": 5, "title": "A\u00e9\n", "custom": [{"n\u0061me": "a", "value": 1, "value": "b"}])"));
    ASSERT_TRUE(read.outcome) << message(read);
    EXPECT_EQ(read.data.summary.title, L"A\u00e9\n");
    ASSERT_EQ(read.data.summary.custom.size(), 1u);
    EXPECT_EQ(read.data.summary.custom[0], (korvex::CustomEntry{L"a", L"b", {}}));
    EXPECT_TRUE(read.data.kept.empty());
}

// The host hands its texts to modules ended by a NUL: a drawing with U+0000 in one of them is
// refused where that text stands, wherever in the text the NUL lies.
TEST(DrawingFormatTest, ATextHandedToModulesHoldingNulIsRefused) {
    const struct {
        std::string members;
        const char* text;
        const char* place;
    } cases[] = {
        {",\n  \"title\": \"before\\u0000after\"", "\"title\"", "line 2, column 12"},
        {",\n  \"subject\": \"\\u0000\"", "\"subject\"", "line 2, column 14"},
        {",\n  \"author\": \"after\\u0000\"", "\"author\"", "line 2, column 13"},
        {",\n  \"keywords\": \"a\\u0000b\\u0000c\"", "\"keywords\"", "line 2, column 15"},
        {",\n  \"title\": \"ok\",\n  \"comments\": \"line\\n\\u0000\"", "\"comments\"", "line 3, column 15"},
        {",\n  \"hyperlinkBase\": \"http://x/\\u0000\"", "\"hyperlinkBase\"", "line 2, column 20"},
        {",\n  \"lastSavedBy\": \"\\u0000kx\"", "\"lastSavedBy\"", "line 2, column 18"},
        {",\n  \"revisionNumber\": \"1\\u00002\"", "\"revisionNumber\"", "line 2, column 21"},
        {", \"custom\": [\n{\"name\": \"a\", \"value\": \"b\"},\n{\"name\": \"c\\u0000\", \"value\": \"d\"}]",
         "custom entry 2's name", "line 3, column 10"},
        {", \"custom\": [\n  {\"value\": \"\\u0000d\", \"name\": \"c\"}]", "custom entry 1's value",
         "line 2, column 13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        const drawing_format::ReadResult read = drawing_format::parse(drawingWith(c.members));
        EXPECT_FALSE(read.outcome);
        EXPECT_EQ(message(read), std::string(c.text) +
                                     " holds a NUL character (U+0000), which the host cannot hand out in a text (" +
                                     c.place + ")");
    }
}

// Any other character stays in a text handed to modules, and a text that the host keeps to
// itself may hold U+0000 as well.
TEST(DrawingFormatTest, OtherControlCharactersAndTextsKeptByTheHostAreRead) {
    const drawing_format::ReadResult read = drawing_format::parse(
        drawingWith(R"(, "title": "\u0001\u001f\u007f", "custom": [{"name": "\t", "value": "\b"}], )"
                    R"("savedByApplication": "a\u0000b", "savedByMaker": "Mirelan\u0000")"));
    ASSERT_TRUE(read.outcome) << message(read);
    EXPECT_EQ(read.data.summary.title, L"\x01\x1f\x7f");
    EXPECT_EQ(read.data.summary.custom, (std::vector<korvex::CustomEntry>{{L"\t", L"\b", {}}}));
    EXPECT_EQ(read.data.savedBy.name, std::wstring(L"a\0b", 3));
    EXPECT_EQ(read.data.savedBy.maker, std::wstring(L"Mirelan\0", 8));
}

TEST(DrawingFormatTest, TwoHundredFiftySixLevelsAreReadAndOneMoreIsRefused) {
    const auto nested = [](int levels) {
        return drawingWith(", \"x\": " + std::string(levels - 1, '[') + std::string(levels - 1, ']'));
    };
    const drawing_format::ReadResult deepest = drawing_format::parse(nested(256));
    EXPECT_TRUE(deepest.outcome) << message(deepest);
    const drawing_format::ReadResult deeper = drawing_format::parse(nested(257));
    EXPECT_FALSE(deeper.outcome);
    EXPECT_THAT(message(deeper), HasSubstr("nested deeper than 256 levels (line 1, column 304)"));
}

TEST(DrawingFormatTest, WhiteSpaceAfterTheDocumentIsAccepted) {
    const drawing_format::ReadResult read = drawing_format::parse(drawingWith("") + " \r\n\t\n");
    EXPECT_TRUE(read.outcome) << message(read);
}

TEST(DrawingFormatTest, ARefusalSaysWhereTheFaultLies) {
    const struct {
        std::string text;
        const char* said;
    } cases[] = {
        {"{\n  \"format\": \"korvex-drawing\",\n  \"version\": 1,\n  \"title\": 5\n}",
         "\"title\" is not a text (line 4, column 12)"},
        {"{\n  \"a\": tru\n}", "(line 2, column 8: expected a value, found 't')"},
        {"{\"\xC3\xA9\": x}", "(line 1, column 7: expected a value, found 'x')"},
        {drawingWith("") + "\n\n  \xEF\xBB\xBF", "(line 3, column 3: a byte-order mark after the end of the document)"},
        {drawingWith("") + std::string(1, '\0') + "junk", "(line 1, column 43: a NUL byte after the end"},
        {drawingWith(", \"custom\": [\n{\"name\": \"a\", \"value\": \"b\"},\n{\"name\": \"c\"}]"),
         "custom entry 2 does not have a name and a value (line 3, column 1)"},
        {drawingWith(", \"s\": \"open"), "(line 1, column 49: a string without its closing quote)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const drawing_format::ReadResult read = drawing_format::parse(c.text);
        EXPECT_FALSE(read.outcome);
        EXPECT_THAT(message(read), HasSubstr(c.said));
    }
}

}  // namespace
