#include "values/PropertyLines.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using vorlik::PropertyLine;

std::wstring Field(std::wstring_view text) {
    std::wstring out;
    vorlik::AppendPropertyField(out, text);
    return out;
}

TEST(PropertyLines, AFieldIsQuotedOnlyWhenItHoldsATabALineBreakOrAQuote) {
    struct Case {
        std::wstring text;
        std::wstring written;
    };
    for (const Case& c :
         {Case{L"Harbour Works", L"Harbour Works"}, Case{L"", L""}, Case{L" spaced ", L" spaced "},
          Case{L"a\tb", L"\"a\tb\""}, Case{L"two\r\nlines", L"\"two\r\nlines\""}, Case{L"lf\nonly", L"\"lf\nonly\""},
          Case{L"say \"hi\"", L"\"say \"\"hi\"\"\""}, Case{L"\"", L"\"\"\"\""}}) {
        EXPECT_EQ(Field(c.text), c.written) << testing::PrintToString(c.text);
    }
}

TEST(PropertyLines, LinesAreReadAsSpreadsheetsAndEditorsWriteThem) {
    struct Case {
        const char* what;
        std::wstring text;
        std::vector<PropertyLine> read;
    };
    const std::vector<Case> cases = {
        {"two lines ended by CR LF",
         L"Client\tHarbour Works\r\nPhase\t2\r\n",
         {{L"Client", L"Harbour Works", 1}, {L"Phase", L"2", 2}}},
        {"the last line without its end, LF and CR ends",
         L"a\t1\nb\t2\rc\t3",
         {{L"a", L"1", 1}, {L"b", L"2", 2}, {L"c", L"3", 3}}},
        {"a line without a tab is a name alone", L"Approved by\r\n", {{L"Approved by", L"", 1}}},
        {"empty lines are skipped but counted", L"\r\n\r\nSheet\tA1\r\n\n", {{L"Sheet", L"A1", 3}}},
        {"an empty value and an empty name",
         L"Name\t\r\n\tvalue only\r\n",
         {{L"Name", L"", 1}, {L"", L"value only", 2}}},
        {"fields after the second are left out", L"a\tb\tc\td\r\n", {{L"a", L"b", 1}}},
        {"white space is kept", L" a \t b \r\n", {{L" a ", L" b ", 1}}},
        {"quoted texts with tabs, line breaks and quotes",
         L"\"a\tb\"\t\"two\r\nlines \"\"q\"\"\"\r\nnext\t1\r\n",
         {{L"a\tb", L"two\r\nlines \"q\"", 1}, {L"next", L"1", 3}}},
        {"text after a closing quote is kept", L"\"ab\"cd\tv\r\n", {{L"abcd", L"v", 1}}},
        {"a quote inside an unquoted field is a character", L"5\" pipe\tx\"y\r\n", {{L"5\" pipe", L"x\"y", 1}}},
        {"a quote that never closes takes the rest", L"a\t\"open\r\nb\t2", {{L"a", L"open\r\nb\t2", 1}}},
        {"nothing at all", L"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vorlik::ReadPropertyLines(c.text), c.read) << c.what;
    }
}

TEST(PropertyLines, WrittenLinesComeBackAsTheyWent) {
    const std::vector<std::pair<std::wstring, std::wstring>> rows = {{L"Client", L"Harbour Works"},
                                                                     {L"Notes", L"line one\r\nline two"},
                                                                     {L"Tabbed\tname", L"\"quoted\""},
                                                                     {L"Empty", L""},
                                                                     {L"\u5099\u8003", L"\u5929\u4e95\u9ad8 2.7 m"}};
    std::wstring text;
    for (const auto& [name, value] : rows) {
        vorlik::AppendPropertyField(text, name);
        text += L'\t';
        vorlik::AppendPropertyField(text, value);
        text += L"\r\n";
    }
    const std::vector<PropertyLine> read = vorlik::ReadPropertyLines(text);
    ASSERT_EQ(read.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(read[i].name, rows[i].first);
        EXPECT_EQ(read[i].value, rows[i].second);
    }
}

}  // namespace
