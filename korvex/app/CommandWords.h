#pragma once
#include <string>
#include <vector>

namespace korvex::app {

// The words of a line, as a module command takes the rest of its line and the answers typed at
// its prompts. Blanks (spaces and tabs) separate words. A word that starts with a double quote
// runs to the closing quote and keeps its blanks; inside it two double quotes stand for one,
// and "" alone is the empty word. A closing quote ends the word: a blank or the end of the
// line comes next. A quote within a word that does not start with one is a plain character
// (12" is a word). error says what cannot be read, and words is empty then.
struct Words {
    std::vector<std::wstring> words;
    std::wstring error;
};
Words splitWords(const std::wstring& line);

// The word written so that splitWords reads it back: as it is, or in quotes when it is empty,
// holds a blank or starts with a quote.
std::wstring writtenWord(const std::wstring& word);

}  // namespace korvex::app
