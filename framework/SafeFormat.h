#pragma once
// printf-style formatting of texts that come from outside the program (a replaceable
// resource library, a translation). The format's conversions must match the arguments
// given exactly, by count and kind, or the result is the empty text; a format is never
// handed to the C formatter. Accepted conversions: %% and, with optional flags
// ("-" for texts; "-+ 0" and "#" for x, X, o for integers), width and precision digits
// (up to 1024):
//   text (const wchar_t*, std::wstring):      %s, %ls
//   int, unsigned:                            %d %i %u %x %X %o
//   long, unsigned long (DWORD):              the same with l
//   long long, unsigned long long (size_t):   the same with ll or I64
// Refused: %n, %c, floating point, pointers, * widths or precisions, positional
// arguments, and any length modifier the argument does not have (long is 32 bits here as
// int is, but a translation that writes %ld for an int is still not the string it replaced).
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "framework/AfxApi.h"
#include "framework/StringResource.h"

// Int32 is int or unsigned, Long is long or unsigned long (32 bits as well), Int64 is long
// long or unsigned long long.
enum class AfxFormatKind { Text, Int32, Long, Int64 };

class AFX_API AfxFormatArg {
public:
    AfxFormatArg(const wchar_t* text) : m_kind(AfxFormatKind::Text), m_text(text ? text : L"") {}
    AfxFormatArg(const std::wstring& text) : m_kind(AfxFormatKind::Text), m_text(text) {}
    AfxFormatArg(std::wstring_view text) : m_kind(AfxFormatKind::Text), m_text(text) {}
    AfxFormatArg(int value) : m_kind(AfxFormatKind::Int32), m_bits(static_cast<unsigned int>(value)), m_signed(value) {}
    AfxFormatArg(long value)
        : m_kind(AfxFormatKind::Long), m_bits(static_cast<unsigned long>(value)), m_signed(value) {}
    AfxFormatArg(unsigned int value) : m_kind(AfxFormatKind::Int32), m_bits(value), m_signed(static_cast<int>(value)) {}
    AfxFormatArg(unsigned long value)
        : m_kind(AfxFormatKind::Long), m_bits(value), m_signed(static_cast<long>(value)) {}
    AfxFormatArg(long long value)
        : m_kind(AfxFormatKind::Int64), m_bits(static_cast<unsigned long long>(value)), m_signed(value) {}
    AfxFormatArg(unsigned long long value)
        : m_kind(AfxFormatKind::Int64), m_bits(value), m_signed(static_cast<long long>(value)) {}
    // Characters, truth values and narrow texts are no format arguments.
    AfxFormatArg(wchar_t) = delete;
    AfxFormatArg(char) = delete;
    AfxFormatArg(bool) = delete;
    AfxFormatArg(const char*) = delete;

    AfxFormatKind Kind() const { return m_kind; }
    std::wstring_view Text() const { return m_text; }
    // The value as its own width: signed for d and i, unsigned for u, x, X and o.
    long long Signed() const { return m_signed; }
    unsigned long long Unsigned() const { return m_bits; }

private:
    AfxFormatKind m_kind;
    std::wstring_view m_text;
    unsigned long long m_bits = 0;
    long long m_signed = 0;
};

// Whether `format` has exactly the conversions of `kinds`, in that order.
AFX_API bool AfxFormatMatches(std::wstring_view format, std::span<const AfxFormatKind> kinds);
// `format` with the arguments put in; the empty text when they do not match.
AFX_API std::wstring AfxFormatText(std::wstring_view format, std::span<const AfxFormatArg> args);

template <class... Args>
std::wstring AfxFormatTextN(std::wstring_view format, const Args&... args) {
    const std::array<AfxFormatArg, sizeof...(Args)> list{AfxFormatArg(args)...};
    return AfxFormatText(format, list);
}

// String nID of the resource search used as the format; the empty text when the string is
// missing or does not match the arguments.
template <class... Args>
std::wstring AfxFormatStringN(UINT nID, const Args&... args) {
    return AfxFormatTextN(AfxLoadString(nID), args...);
}
