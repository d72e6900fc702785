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
//
// The values lie in one flat list in the document's order, each a few bytes, and a string's
// text is decoded only when asked for: a drawing's long lists stay small and are read in the
// order they lie in memory.
namespace korvex::json {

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

class Document;

// One value of a document, valid while the document is.
class Value {
public:
    enum class Kind : std::uint8_t { null, boolean, number, string, array, object };

    Kind kind() const;
    // The bytes of its text in the document, [begin, end).
    std::size_t begin() const;
    std::size_t end() const;
    std::string_view source() const;
    // A string's UTF-8 text, its escapes decoded; empty for any other kind.
    std::string text() const;
    // A string's text when it has no escapes: its bytes between the quotes, with no copy.
    std::optional<std::string_view> unescaped() const;
    // Whether it is a string of that text.
    bool is(std::string_view text) const;

    // An array's elements, in order.
    std::vector<Value> elements() const;
    // An object's members, in the document's order, repeated names too.
    struct Member;
    class Members;
    Members members() const;
    // The object's last member of that name (a later member overrides an earlier one).
    std::optional<Value> find(std::string_view name) const;

private:
    friend class Document;
    Value(const Document& document, std::size_t index) : m_document(&document), m_index(index) {}

    const Document* m_document;
    std::size_t m_index;
};

struct Value::Member {
    Value name;  // a string
    Value value;

    // `"name": value` as it stood, from the name's opening quote to the value's end.
    std::string_view source() const;
};

// An object's members, walked in place.
class Value::Members {
public:
    class iterator {
    public:
        Member operator*() const { return {Value(*m_document, m_index), Value(*m_document, m_index + 1)}; }
        iterator& operator++();
        bool operator!=(const iterator& other) const { return m_index != other.m_index; }

    private:
        friend class Members;
        iterator(const Document& document, std::size_t index) : m_document(&document), m_index(index) {}

        const Document* m_document;
        std::size_t m_index;
    };

    iterator begin() const { return iterator(*m_document, m_first); }
    iterator end() const { return iterator(*m_document, m_after); }

private:
    friend class Value;
    Members(const Document& document, std::size_t first, std::size_t after)
        : m_document(&document), m_first(first), m_after(after) {}

    const Document* m_document;
    std::size_t m_first;
    std::size_t m_after;
};

class Document {
public:
    // Reads document, its arrays and objects at most `deepest` levels deep. Throws
    // SyntaxError or NestingError. The text must outlive the document.
    Document(std::string_view text, int deepest);

    Value root() const { return Value(*this, 0); }
    std::string_view text() const { return m_text; }

private:
    friend class Value;
    friend class Parser;

    struct Node {
        Value::Kind kind;
        std::uint32_t begin;
        std::uint32_t end;
        std::uint32_t after;  // the index past its own nodes and those of its elements or members
    };

    std::string_view m_text;
    std::vector<Node> m_nodes;
};

// A number's value when its text is a whole number (no fraction, no exponent) that a 64-bit
// integer holds.
std::optional<std::int64_t> wholeNumber(std::string_view numberText);

// "line L, column C" of the byte at offset, both from 1, the column counted in characters.
std::wstring placeOf(std::string_view document, std::size_t offset);

}  // namespace korvex::json
