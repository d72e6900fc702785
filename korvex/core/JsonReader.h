#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A strict JSON reader (RFC 8259, UTF-8) whose values know where their text lies, so that a
// caller can copy a value's text exactly as it stood. It reads in one linear pass with a
// bounded nesting depth and refuses anything after the document but white space.
namespace korvex::json {

struct Member;

// One value and the bytes of its text in the document, [begin, end).
struct Value {
    enum class Kind { null, boolean, number, string, array, object };

    Kind kind = Kind::null;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string text;             // a string's UTF-8 text, its escapes decoded
    std::vector<Value> elements;  // an array's
    std::vector<Member> members;  // an object's, in the document's order, repeated names too

    // The object's last member of that name (a later member overrides an earlier one), or null.
    const Member* find(std::string_view name) const;
};

struct Member {
    std::string name;
    std::size_t begin = 0;  // the opening quote of its name; the member ends where its value does
    Value value;
};

// A document that is not JSON: what is wrong, and the byte where it was found.
struct SyntaxError {
    std::size_t offset;
    std::string what;
};

// A document whose arrays and objects lie more than the allowed number of levels deep; the
// byte of the first container too many.
struct NestingError {
    std::size_t offset;
};

// The one value of document, its arrays and objects at most `deepest` levels deep. Throws
// SyntaxError or NestingError.
Value parse(std::string_view document, int deepest);

// A number's value when its text is a whole number (no fraction, no exponent) that a 64-bit
// integer holds.
std::optional<std::int64_t> wholeNumber(std::string_view numberText);

// "line L, column C" of the byte at offset, both from 1, the column counted in characters.
std::wstring placeOf(std::string_view document, std::size_t offset);

}  // namespace korvex::json
