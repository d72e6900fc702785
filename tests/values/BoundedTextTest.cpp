#include "values/BoundedText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BoundedText, CutsAtTheCharacterOrLineBoundWithAnEllipsis) {
    struct Case {
        const char* what;
        std::wstring text;
        std::size_t characters;
        std::size_t lines;
        std::wstring bounded;
    };
    for (const Case& c : {
             Case{"short enough", L"Harbour Works", 20, 2, L"Harbour Works"},
             Case{"exactly at the bound", L"abcde", 5, 1, L"abcde"},
             Case{"one beyond", L"abcdef", 5, 1, L"abcde\u2026"},
             Case{"lines within the bound", L"one\r\ntwo", 20, 2, L"one\r\ntwo"},
             Case{"a line beyond, CR LF", L"one\r\ntwo\r\nthree", 20, 2, L"one\r\ntwo\u2026"},
             Case{"a line beyond, LF", L"one\ntwo", 20, 1, L"one\u2026"},
             Case{"a line beyond, CR", L"one\rtwo", 20, 1, L"one\u2026"},
             Case{"a break that ends the text", L"one\r\n", 20, 1, L"one\r\n"},
             Case{"never half a surrogate pair", L"ab\U00010428c", 3, 1, L"ab\u2026"},
             Case{"a whole pair within the bound", L"ab\U00010428c", 4, 1, L"ab\U00010428\u2026"},
             Case{"empty", L"", 5, 1, L""},
         }) {
        EXPECT_EQ(vorlik::BoundedText(c.text, c.characters, c.lines), c.bounded) << c.what;
    }
}

}  // namespace
