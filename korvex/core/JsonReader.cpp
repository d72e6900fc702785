/*
 * Parses the text by recursive descent in one pass, checking every string but decoding none, into
 * a flat list in which a node comes before the nodes inside it. Each node holds the byte range of
 * its text and, in `after`, the index just past its descendants, so a Value is only a document
 * pointer and an index, and skipping a subtree is one lookup. Value::text() starts a second Parser
 * at a string's opening quote to decode it on demand. That relies on the text having passed the
 * first parse and staying unchanged in the caller's buffer.
 */
#include "korvex/core/JsonReader.h"

#include <charconv>
#include <limits>

namespace korvex::json {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes only code points that unicodeEscape has let through, so no surrogates and nothing above
// 0x10FFFF. U+20AC takes the three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence of more than one byte at text[at], or 0:
// no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t utf8SequenceAt(std::string_view text, std::size_t at) {
    // A position past the end reads as 0, which is below every range tested here, so a sequence
    // cut off by the end of the text is refused without a length check of its own.
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
    };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // Only the second byte's range depends on the lead. After E0 a byte below A0 would be
    // overlong, after ED one above 9F a surrogate, after F0 one below 90 overlong, and after F4
    // one above 8F too large. The leads C0, C1 and F5 upward match no branch.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

}  // namespace

// Reads a document into its nodes, or decodes one string of a document already read.
class Parser {
public:
    Parser(std::string_view text, int deepest, std::size_t at = 0) : m_text(text), m_deepest(deepest), m_at(at) {}

    void document(std::vector<Document::Node>& nodes) {
        // value() and what it calls write through this pointer. A Parser made only to decode a
        // string leaves it null and must call nothing but string().
        m_nodes = &nodes;
        skipSpace();
        value(0);
        skipSpace();
        if (m_at < m_text.size()) {
            fail(m_at, found() + " after the end of the document");
        }
    }

    // The string at the current byte (its opening quote), decoded; or, without out, checked.
    void string(std::string* out) {
        // Kept so that a missing closing quote is reported where the string opens, not at the end
        // of the text.
        const std::size_t start = m_at++;
        for (;;) {
            const std::size_t run = m_at;
            // Plain ASCII is passed over here and appended as one run. The loop stops at the bytes
            // that need a decision: quote, backslash, control character or the start of a
            // multi-byte sequence.
            while (m_at < m_text.size()) {
                const unsigned char c = static_cast<unsigned char>(m_text[m_at]);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) {
                    break;
                }
                ++m_at;
            }
            append(out, m_text.substr(run, m_at - run));
            if (m_at >= m_text.size()) {
                fail(start, "a string without its closing quote");
            }
            const unsigned char c = static_cast<unsigned char>(m_text[m_at]);
            if (c == '"') {
                ++m_at;
                return;
            }
            if (c < 0x20) {
                fail(m_at, found() + " inside a string (control characters must be escaped)");
            }
            if (c >= 0x80) {
                const std::size_t length = utf8SequenceAt(m_text, m_at);
                if (length == 0) {
                    fail(m_at, "bytes that are not UTF-8");
                }
                append(out, m_text.substr(m_at, length));
                m_at += length;
                continue;
            }
            // Only a backslash is left at this point.
            escape(out);
        }
    }

private:
    [[noreturn]] void fail(std::size_t offset, std::string what) const { throw SyntaxError{offset, std::move(what)}; }

    // What stands at the current byte, in words.
    std::string found() const {
        if (m_at >= m_text.size()) {
            return "the end of the text";
        }
        const unsigned char c = static_cast<unsigned char>(m_text[m_at]);
        // Tested before the single bytes, so that the mark is named as a whole and not as the byte
        // 0xEF. Nothing skips it, so a document that begins with one is refused.
        if (m_text.substr(m_at).starts_with("\xEF\xBB\xBF")) {
            return "a byte-order mark";
        }
        if (c == 0) {
            return "a NUL byte";
        }
        if (c > 0x20 && c < 0x7F) {
            return std::string("'") + static_cast<char>(c) + "'";
        }
        static constexpr char kHex[] = "0123456789ABCDEF";
        return std::string("the byte 0x") + kHex[c >> 4] + kHex[c & 0xF];
    }

    [[noreturn]] void expected(const char* what) const {
        fail(m_at, std::string("expected ") + what + ", found " + found());
    }

    void skipSpace() {
        while (m_at < m_text.size() && isSpace(m_text[m_at])) {
            ++m_at;
        }
    }

    bool at(char c) const { return m_at < m_text.size() && m_text[m_at] == c; }

    static void append(std::string* out, std::string_view bytes) {
        if (out != nullptr) {
            out->append(bytes);
        }
    }

    // The narrowing loses nothing: Document refuses longer texts before parsing, and since every
    // node takes at least one byte of text, node counts fit as well.
    static std::uint32_t offset(std::size_t at) { return static_cast<std::uint32_t>(at); }

    // The value at the current byte, its node and those of its elements or members added.
    void value(int depth) {
        const std::size_t index = m_nodes->size();
        // The node is added before its content is read, which puts a parent ahead of its children.
        // Its kind, end and after are known only afterwards. `[1,{"a":2}]` gives five nodes: the
        // array (after 5), 1 (after 2), the object (after 5), "a" (after 4) and 2 (after 5).
        m_nodes->push_back({Value::Kind::null, offset(m_at), 0, 0});
        Value::Kind kind = Value::Kind::null;
        if (at('{')) {
            kind = Value::Kind::object;
            container(depth + 1, '}', true);
        } else if (at('[')) {
            kind = Value::Kind::array;
            container(depth + 1, ']', false);
        } else if (at('"')) {
            kind = Value::Kind::string;
            string(nullptr);
        } else if (at('-') || (m_at < m_text.size() && isDigit(m_text[m_at]))) {
            kind = Value::Kind::number;
            number();
        } else if (literal("true") || literal("false")) {
            kind = Value::Kind::boolean;
        } else if (!literal("null")) {
            expected("a value");
        }
        // Looked up again by index, because reading nested values may have grown the vector and
        // moved its nodes.
        Document::Node& node = (*m_nodes)[index];
        node.kind = kind;
        node.end = offset(m_at);
        node.after = offset(m_nodes->size());
    }

    // An object's members (a name's node, then its value's) or an array's elements.
    void container(int depth, char close, bool members) {
        // Checked before any further recursion, so the limit also bounds the call stack. The
        // outermost container is level 1: with a limit of 2, `[[1]]` is read and `[[[1]]]` fails
        // at byte 2.
        if (depth > m_deepest) {
            throw NestingError{m_at};
        }
        ++m_at;
        skipSpace();
        // The only place where a container may close without a value before it. After a comma the
        // loop demands another value or member, so `[1,]` is refused.
        if (at(close)) {
            ++m_at;
            return;
        }
        for (;;) {
            if (members) {
                member(depth);
            } else {
                value(depth);
            }
            skipSpace();
            if (at(close)) {
                ++m_at;
                return;
            }
            if (!at(',')) {
                expected(members ? "',' or '}'" : "',' or ']'");
            }
            ++m_at;
            skipSpace();
        }
    }

    void member(int depth) {
        if (!at('"')) {
            expected("a member name in double quotes");
        }
        // The name goes through value() to get a node of its own. Being a string it has no
        // descendants, so the member's value always lies at the next index, which
        // Members::iterator relies on.
        value(depth);
        skipSpace();
        if (!at(':')) {
            expected("':'");
        }
        ++m_at;
        skipSpace();
        value(depth);
    }

    // Compares only the word's own length and moves on only when it matches. In `truex` it takes
    // `true`, and the caller then refuses the `x`.
    bool literal(std::string_view word) {
        if (m_text.substr(m_at, word.size()) != word) {
            return false;
        }
        m_at += word.size();
        return true;
    }

    void digits() {
        if (m_at >= m_text.size() || !isDigit(m_text[m_at])) {
            expected("a digit");
        }
        while (m_at < m_text.size() && isDigit(m_text[m_at])) {
            ++m_at;
        }
    }

    void number() {
        if (at('-')) {
            ++m_at;
        }
        // A leading zero stands alone. In `012` the number ends after the 0, and the caller
        // refuses the 1 that follows.
        if (at('0')) {
            ++m_at;
        } else {
            digits();
        }
        if (at('.')) {
            ++m_at;
            digits();
        }
        if (at('e') || at('E')) {
            ++m_at;
            if (at('+') || at('-')) {
                ++m_at;
            }
            digits();
        }
    }

    std::uint32_t hexQuad() {
        std::uint32_t code = 0;
        // m_at advances only past a valid digit, so the error points at the offending character.
        // The end of the text reads as NUL, which is no digit either.
        for (int i = 0; i < 4; ++i, ++m_at) {
            const char c = m_at < m_text.size() ? m_text[m_at] : '\0';
            const int digit = isDigit(c)               ? c - '0'
                              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                              : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                       : -1;
            if (digit < 0) {
                expected("four hexadecimal digits after \\u");
            }
            code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        return code;
    }

    // A \u escape, the backslash at m_at; a surrogate pair is two escapes.
    std::uint32_t unicodeEscape() {
        const std::size_t start = m_at;
        m_at += 2;
        const std::uint32_t first = hexQuad();
        if (first >= 0xDC00 && first <= 0xDFFF) {
            fail(start, "a low surrogate escape without a high one before it");
        }
        if (first < 0xD800 || first > 0xDBFF) {
            return first;
        }
        if (m_text.substr(m_at, 2) != "\\u") {
            fail(start, "a high surrogate escape without a low one after it");
        }
        m_at += 2;
        const std::uint32_t second = hexQuad();
        if (second < 0xDC00 || second > 0xDFFF) {
            fail(start, "a high surrogate escape without a low one after it");
        }
        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }

    void escape(std::string* out) {
        const char c = m_at + 1 < m_text.size() ? m_text[m_at + 1] : '\0';
        // The two strings run in parallel: the letter at one index of kFrom stands for the
        // character at the same index of kTo, so they must stay in the same order.
        const char* const kFrom = "\"\\/bfnrt";
        const char* const kTo = "\"\\/\b\f\n\r\t";
        for (int i = 0; kFrom[i] != '\0'; ++i) {
            if (c == kFrom[i]) {
                append(out, std::string_view(&kTo[i], 1));
                m_at += 2;
                return;
            }
        }
        if (c != 'u') {
            fail(m_at, "an unknown escape in a string");
        }
        // Runs even when nothing is collected, so that a bad surrogate pair is found while the
        // document is read and not when its text is asked for.
        const std::uint32_t code = unicodeEscape();
        if (out != nullptr) {
            appendUtf8(*out, code);
        }
    }

    std::string_view m_text;
    int m_deepest;
    std::size_t m_at;
    std::vector<Document::Node>* m_nodes = nullptr;
};

Document::Document(std::string_view text, int deepest) : m_text(text) {
    // Offsets are kept in 32 bits; a drawing is far smaller.
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw SyntaxError{0, "a document larger than 4 GiB"};
    }
    Parser(text, deepest).document(m_nodes);
}

Value::Kind Value::kind() const {
    return m_document->m_nodes[m_index].kind;
}

std::size_t Value::begin() const {
    return m_document->m_nodes[m_index].begin;
}

std::size_t Value::end() const {
    return m_document->m_nodes[m_index].end;
}

std::string_view Value::source() const {
    return m_document->m_text.substr(begin(), end() - begin());
}

std::string Value::text() const {
    if (kind() != Kind::string) {
        return {};
    }
    std::string out;
    // The depth limit of 0 has no effect, since a string opens no container.
    Parser(m_document->m_text, 0, begin()).string(&out);
    return out;
}

std::vector<Value> Value::elements() const {
    std::vector<Value> list;
    if (kind() == Kind::array) {
        const auto& nodes = m_document->m_nodes;
        // The first child, if any, follows the array directly, and `after` leads from one element
        // to the next past everything nested in it. An empty array's `after` is m_index + 1, so
        // the loop does not run.
        for (std::size_t i = m_index + 1; i < nodes[m_index].after; i = nodes[i].after) {
            list.push_back(Value(*m_document, i));
        }
    }
    return list;
}

Value::Members Value::members() const {
    if (kind() != Kind::object) {
        // Two equal indexes make an empty range, so callers can loop over any value without
        // checking its kind first.
        return Members(*m_document, 0, 0);
    }
    return Members(*m_document, m_index + 1, m_document->m_nodes[m_index].after);
}

// In `{"a":[1,2],"b":3}` the name "a" is node 1 and its array node 2 with after 5, so the step
// goes from 1 to 5, the name "b". After the last member it lands exactly on end()'s index, which
// the != comparison needs.
Value::Members::iterator& Value::Members::iterator::operator++() {
    // Past the member's name and its value's nodes.
    m_index = m_document->m_nodes[m_index + 1].after;
    return *this;
}

std::optional<std::string_view> Value::unescaped() const {
    if (kind() != Kind::string) {
        return std::nullopt;
    }
    const std::string_view quoted = source();
    // No value here means either another kind or a string with escapes; is() tells the two apart
    // by checking the kind.
    if (quoted.find('\\') != std::string_view::npos) {
        return std::nullopt;
    }
    return quoted.substr(1, quoted.size() - 2);
}

bool Value::is(std::string_view text) const {
    const std::optional<std::string_view> bytes = unescaped();
    return bytes ? *bytes == text : kind() == Kind::string && this->text() == text;
}

std::optional<Value> Value::find(std::string_view name) const {
    std::optional<Value> found;
    // Goes through all members without stopping at a match, so that the last of several equal
    // names wins. Each call is a linear walk.
    for (const Member& member : members()) {
        if (member.name.is(name)) {
            found = member.value;
        }
    }
    return found;
}

std::string_view Value::Member::source() const {
    const std::string_view text = name.m_document->m_text;
    return text.substr(name.begin(), value.end() - name.begin());
}

std::optional<std::int64_t> wholeNumber(std::string_view numberText) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);
    // The whole text must be used up: from_chars stops at the point of `1.0` and at the e of
    // `1e3`, so both give nothing. So does 9223372036854775808, one more than the type holds.
    if (error != std::errc() || end != numberText.data() + numberText.size()) {
        return std::nullopt;
    }
    return number;
}

std::wstring placeOf(std::string_view document, std::size_t offset) {
    offset = std::min(offset, document.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        const unsigned char c = static_cast<unsigned char>(document[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return L"line " + std::to_wstring(line) + L", column " + std::to_wstring(column);
}

}  // namespace korvex::json
