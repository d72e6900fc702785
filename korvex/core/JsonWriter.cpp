/*
 * Copies the text in runs, breaking off only at a byte that needs an escape, and takes the short
 * form where JSON has one.
 */
#include "korvex/core/JsonWriter.h"

namespace korvex::json {
namespace {

// The escape of a character that a JSON string cannot hold as it is, or null.
const char* shortEscape(char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return nullptr;
    }
}

bool needsEscape(char c) {
    // Without the cast, a signed char would make the bytes of multi-byte UTF-8 negative, and they
    // would count as control characters.
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

}  // namespace

void appendQuoted(std::string& out, std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (!needsEscape(c)) {
            continue;
        }
        out.append(utf8.substr(run, i - run));
        run = i + 1;
        if (const char* escape = shortEscape(c)) {
            out += escape;
        } else {
            out += "\\u00";
            out += kHex[(c >> 4) & 0xF];
            out += kHex[c & 0xF];
        }
    }
    out.append(utf8.substr(run));
    out += '"';
}

}  // namespace korvex::json
