// How the host reads the words of a line for a module command's prompts, writes a word back so
// that it reads the same, and takes a host command's one argument.
#include <gmock/gmock.h>
#include <string>
#include <vector>
#include "korvex/app/CommandLine.h"
#include "korvex/app/CommandWords.h"
#include "korvex/core/Utf8.h"

namespace {

using korvex::app::splitWords;
using korvex::app::writtenWord;
using Words = std::vector<std::wstring>;

constexpr wchar_t kNoClosingQuote[] = L"a quoted word has no closing quote";
constexpr wchar_t kGoesOn[] = L"a quoted word goes on after its closing quote";

TEST(CommandWordsTest, BlanksSeparateWordsAndQuotesKeepThemOrStandForThemselves) {
    // A quote opens a quoted word only at the start of a word, so 12" keeps its quote as a plain
    // character. Inside quotes, two in a row stand for one. In "a"""b the pair after the a gives a
    // quote, the third one closes the word, and the b that follows directly is the error. Three
    // quotes alone open a word and put one quote in it, but never close it.
    const struct {
        std::wstring line;
        Words words;
        std::wstring error;
    } cases[] = {
        {L"", {}, {}},
        {L" \t ", {}, {}},
        {L"alpha", {L"alpha"}, {}},
        {L"  alpha \t beta  ", {L"alpha", L"beta"}, {}},
        {L"\"two words\"", {L"two words"}, {}},
        {L"\"\ttabs  and spaces \"", {L"\ttabs  and spaces "}, {}},
        {L"\"\"", {L""}, {}},
        {L"a \"\" b \"\"", {L"a", L"", L"b", L""}, {}},
        {L"\"say \"\"hi\"\"\"", {L"say \"hi\""}, {}},
        {L"\"\"\"\"", {L"\""}, {}},
        {L"12\" long", {L"12\"", L"long"}, {}},
        {L"a\"b c\"", {L"a\"b", L"c\""}, {}},
        {L"\"open", {}, kNoClosingQuote},
        {L"\"", {}, kNoClosingQuote},
        {L"\"\"\"", {}, kNoClosingQuote},
        {L"a \"b\"\"", {}, kNoClosingQuote},
        {L"\"a\"b", {}, kGoesOn},
        {L"\"a\"\"\"b", {}, kGoesOn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(korvex::toUtf8(c.line));
        const korvex::app::Words split = splitWords(c.line);
        // A line with an error gives no words at all, not even the good ones before it: a "b""
        // expects an empty list although the a was read.
        EXPECT_EQ(split.words, c.words);
        EXPECT_EQ(split.error, c.error);

        std::wstring written;
        for (const std::wstring& word : split.words) {
            written += writtenWord(word) + L" ";
        }
        // Reading the written words again has to give the same list. For lines with an error
        // nothing is written, and nothing comes back.
        EXPECT_EQ(splitWords(written).words, c.words) << "written back as " << korvex::toUtf8(written);
    }
}

TEST(CommandWordsTest, AWordIsWrittenInQuotesOnlyWhenItMustBe) {
    EXPECT_EQ(writtenWord(L"plain"), L"plain");
    // The quote is not at the start, so the word reads back as it is.
    EXPECT_EQ(writtenWord(L"12\""), L"12\"");
    // Without quotes an empty word would vanish among the blanks.
    EXPECT_EQ(writtenWord(L""), L"\"\"");
    EXPECT_EQ(writtenWord(L"two words"), L"\"two words\"");
    EXPECT_EQ(writtenWord(L"a\tb"), L"\"a\tb\"");
    // This one starts with a quote and would be read as a quoted word, so it is put in quotes with
    // its own quotes doubled.
    EXPECT_EQ(writtenWord(L"\"quoted\""), L"\"\"\"quoted\"\"\"");
}

TEST(CommandWordsTest, AHostCommandTakesTheRestOfItsLineOrTheOneQuotedWordItIs) {
    const struct {
        std::wstring rest;
        // Nothing typed gives no value, while "" gives an empty text; the command can tell the two
        // apart.
        std::optional<std::wstring> argument;
        std::wstring error;
    } cases[] = {
        {L"", std::nullopt, {}},
        {L"plan.dwg", L"plan.dwg", {}},
        {L"site plan.dwg", L"site plan.dwg", {}},
        {L"12\" plan.dwg", L"12\" plan.dwg", {}},
        {L"\"site plan.dwg\"", L"site plan.dwg", {}},
        {L"\"\"", L"", {}},
        {L"\"site plan.dwg", std::nullopt, kNoClosingQuote},
        {L"\"site\" plan.dwg", std::nullopt, L"there is more after the quoted argument"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(korvex::toUtf8(c.rest));
        // New for each case, since success is expected to leave it empty.
        std::wstring error;
        // Blanks do not split an unquoted argument: site plan.dwg comes back as one.
        EXPECT_EQ(korvex::app::hostArgument(c.rest, error), c.argument);
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
