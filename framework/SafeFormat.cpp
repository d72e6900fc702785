#include "framework/SafeFormat.h"

#include <optional>
#include <vector>

namespace {

// Limits the padding a format can ask for, and keeps ReadNumber far from int overflow: its value
// reaches at most 1024 * 10 + 9 before it is rejected.
constexpr int kMaxWidthOrPrecision = 1024;

enum class Length { None, Long, LongLong };

struct Conversion {
    bool leftAlign = false;
    bool plusSign = false;
    bool spaceSign = false;
    bool alternate = false;
    bool zeroPad = false;
    int width = 0;
    int precision = -1;  // -1: none given
    Length length = Length::None;
    wchar_t type = 0;
    AfxFormatKind kind = AfxFormatKind::Text;
};

// A format cut into literal text and conversions; nullopt for anything outside the accepted
// grammar.
struct Piece {
    std::wstring literal;
    std::optional<Conversion> conversion;
};

bool ReadNumber(std::wstring_view format, size_t& pos, int& value) {
    value = 0;
    while (pos < format.size() && format[pos] >= L'0' && format[pos] <= L'9') {
        value = value * 10 + (format[pos] - L'0');
        if (value > kMaxWidthOrPrecision) {
            return false;
        }
        ++pos;
    }
    return true;
}

// pos may equal the format's size, where substr gives an empty view; beyond it substr would throw.
bool StartsWith(std::wstring_view format, size_t pos, std::wstring_view prefix) {
    return format.substr(pos, prefix.size()) == prefix;
}

// Reads the conversion that starts after a '%' at pos.
std::optional<Conversion> ReadConversion(std::wstring_view format, size_t& pos) {
    Conversion c;
    for (; pos < format.size(); ++pos) {
        const wchar_t f = format[pos];
        if (f == L'-') {
            c.leftAlign = true;
        } else if (f == L'+') {
            c.plusSign = true;
        } else if (f == L' ') {
            c.spaceSign = true;
        } else if (f == L'#') {
            c.alternate = true;
        } else if (f == L'0') {
            c.zeroPad = true;
        } else {
            break;
        }
    }
    if (!ReadNumber(format, pos, c.width)) {
        return std::nullopt;
    }
    if (pos < format.size() && format[pos] == L'.') {
        ++pos;
        if (!ReadNumber(format, pos, c.precision)) {
            return std::nullopt;
        }
    }
    if (StartsWith(format, pos, L"ll")) {
        c.length = Length::LongLong;
        pos += 2;
    } else if (StartsWith(format, pos, L"I64")) {
        c.length = Length::LongLong;
        pos += 3;
    } else if (StartsWith(format, pos, L"l")) {
        c.length = Length::Long;
        pos += 1;
    }
    if (pos >= format.size()) {
        return std::nullopt;
    }
    c.type = format[pos++];
    switch (c.type) {
        case L's':
            if (c.length == Length::LongLong || c.plusSign || c.spaceSign || c.alternate || c.zeroPad) {
                return std::nullopt;
            }
            c.kind = AfxFormatKind::Text;
            return c;
        case L'd':
        case L'i':
        case L'u':
            if (c.alternate) {
                return std::nullopt;
            }
            [[fallthrough]];
        case L'x':
        case L'X':
        case L'o':
            c.kind = c.length == Length::LongLong ? AfxFormatKind::Int64
                     : c.length == Length::Long   ? AfxFormatKind::Long
                                                  : AfxFormatKind::Int32;
            return c;
        default:
            return std::nullopt;  // %n, %c, %p, floating point, *, $, h, L, z, ... and typos
    }
}

std::optional<std::vector<Piece>> Parse(std::wstring_view format) {
    std::vector<Piece> pieces(1);
    for (size_t pos = 0; pos < format.size();) {
        const wchar_t ch = format[pos++];
        if (ch != L'%') {
            pieces.back().literal += ch;
            continue;
        }
        if (pos < format.size() && format[pos] == L'%') {
            pieces.back().literal += L'%';
            ++pos;
            continue;
        }
        std::optional<Conversion> conversion = ReadConversion(format, pos);
        if (!conversion) {
            return std::nullopt;
        }
        pieces.back().conversion = conversion;
        pieces.emplace_back();
    }
    return pieces;
}

template <class Kinds, class KindOf>
bool MatchesKinds(const std::vector<Piece>& pieces, const Kinds& kinds, KindOf kindOf) {
    size_t next = 0;
    for (const Piece& piece : pieces) {
        if (!piece.conversion) {
            continue;
        }
        if (next >= kinds.size() || kindOf(kinds[next]) != piece.conversion->kind) {
            return false;
        }
        ++next;
    }
    return next == kinds.size();
}

void Pad(std::wstring& out, size_t count, wchar_t fill) {
    out.append(count, fill);
}

void AppendText(std::wstring& out, const Conversion& c, std::wstring_view text) {
    if (c.precision >= 0 && text.size() > static_cast<size_t>(c.precision)) {
        text = text.substr(0, static_cast<size_t>(c.precision));
    }
    const size_t padding = static_cast<size_t>(c.width) > text.size() ? static_cast<size_t>(c.width) - text.size() : 0;
    if (!c.leftAlign) {
        Pad(out, padding, L' ');
    }
    out += text;
    if (c.leftAlign) {
        Pad(out, padding, L' ');
    }
}

void AppendInteger(std::wstring& out, const Conversion& c, const AfxFormatArg& arg) {
    const bool isSigned = c.type == L'd' || c.type == L'i';
    unsigned long long magnitude;
    std::wstring sign;
    if (isSigned) {
        const long long value = arg.Signed();
        magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
        if (value < 0) {
            sign = L"-";
        } else if (c.plusSign) {
            sign = L"+";
        } else if (c.spaceSign) {
            sign = L" ";
        }
    } else {
        magnitude = arg.Unsigned();
    }
    const unsigned base = (c.type == L'x' || c.type == L'X') ? 16 : (c.type == L'o' ? 8 : 10);
    const wchar_t* digitSet = c.type == L'X' ? L"0123456789ABCDEF" : L"0123456789abcdef";
    std::wstring digits;
    for (unsigned long long v = magnitude; v != 0; v /= base) {
        digits.insert(digits.begin(), digitSet[v % base]);
    }
    // No precision means at least one digit; precision 0 with the value 0 means none.
    const size_t minDigits = c.precision >= 0 ? static_cast<size_t>(c.precision) : 1;
    if (digits.size() < minDigits) {
        digits.insert(0, minDigits - digits.size(), L'0');
    }
    if (c.alternate && c.type == L'o' && (digits.empty() || digits.front() != L'0')) {
        digits.insert(0, L"0");
    }
    if (c.alternate && base == 16 && magnitude != 0) {
        sign = c.type == L'X' ? L"0X" : L"0x";
    }
    const size_t length = sign.size() + digits.size();
    const size_t padding = static_cast<size_t>(c.width) > length ? static_cast<size_t>(c.width) - length : 0;
    if (c.leftAlign) {
        out += sign;
        out += digits;
        Pad(out, padding, L' ');
    } else if (c.zeroPad && c.precision < 0) {
        out += sign;
        Pad(out, padding, L'0');
        out += digits;
    } else {
        Pad(out, padding, L' ');
        out += sign;
        out += digits;
    }
}

}  // namespace

// Shares Parse and MatchesKinds with AfxFormatText, so a format accepted here is also accepted
// there for arguments of the same kinds.
bool AfxFormatMatches(std::wstring_view format, std::span<const AfxFormatKind> kinds) {
    const auto pieces = Parse(format);
    return pieces && MatchesKinds(*pieces, kinds, [](AfxFormatKind k) { return k; });
}

std::wstring AfxFormatText(std::wstring_view format, std::span<const AfxFormatArg> args) {
    const auto pieces = Parse(format);
    if (!pieces || !MatchesKinds(*pieces, args, [](const AfxFormatArg& a) { return a.Kind(); })) {
        return {};
    }
    std::wstring out;
    size_t next = 0;
    for (const Piece& piece : *pieces) {
        out += piece.literal;
        if (!piece.conversion) {
            continue;
        }
        const AfxFormatArg& arg = args[next++];
        if (arg.Kind() == AfxFormatKind::Text) {
            AppendText(out, *piece.conversion, arg.Text());
        } else {
            AppendInteger(out, *piece.conversion, arg);
        }
    }
    return out;
}
