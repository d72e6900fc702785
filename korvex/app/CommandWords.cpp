/*
 * Splits a command line into words and writes a word back in a form that splits to the same word.
 * One index walks the line; readQuoted takes it by reference and leaves it past the closing quote.
 * The first fault ends the walk with an error and no words.
 */
#include "korvex/app/CommandWords.h"

namespace korvex::app {
namespace {

bool isBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

// Reads the quoted word whose opening quote is at line[at]; at moves past its closing quote.
// False when the line ends before the closing quote.
bool readQuoted(const std::wstring& line, std::size_t& at, std::wstring& word) {
    for (++at; at < line.size(); ++at) {
        if (line[at] != L'"') {
            word += line[at];
        } else if (at + 1 < line.size() && line[at + 1] == L'"') {
            word += L'"';
            ++at;
        } else {
            ++at;
            return true;
        }
    }
    return false;
}

}  // namespace

Words splitWords(const std::wstring& line) {
    Words split;
    std::size_t at = 0;
    for (;;) {
        while (at < line.size() && isBlank(line[at])) {
            ++at;
        }
        if (at == line.size()) {
            return split;
        }
        std::wstring word;
        if (line[at] == L'"') {
            if (!readQuoted(line, at, word)) {
                return {{}, L"a quoted word has no closing quote"};
            }
            // Without this check "a"b would be read as two words, a and b.
            if (at < line.size() && !isBlank(line[at])) {
                return {{}, L"a quoted word goes on after its closing quote"};
            }
        } else {
            while (at < line.size() && !isBlank(line[at])) {
                word += line[at++];
            }
        }
        split.words.push_back(std::move(word));
    }
}

std::wstring writtenWord(const std::wstring& word) {
    // A quote further in forces no quoting, so 12" stays as it is, but once a blank does, it is
    // doubled: a b" becomes "a b""".
    const bool plain = !word.empty() && word.front() != L'"' && word.find_first_of(L" \t") == std::wstring::npos;
    if (plain) {
        return word;
    }
    std::wstring written = L"\"";
    for (wchar_t c : word) {
        written += c == L'"' ? L"\"\"" : std::wstring(1, c);
    }
    return written + L"\"";
}

}  // namespace korvex::app
