#include "tests/support/MissingGlyphs.h"

#include <cstdio>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kxtest {
namespace {

// Never assigned to a character, so no font has a glyph for it: what it draws is the box.
constexpr wchar_t kUnassigned[] = L"\u0378";

struct DcDeleter {
    void operator()(HDC dc) const noexcept { ::DeleteDC(dc); }
};
struct BitmapDeleter {
    void operator()(HBITMAP bitmap) const noexcept { ::DeleteObject(bitmap); }
};

// A white bitmap with room for one character of a font, to draw it in black and read back.
class GlyphCanvas {
public:
    explicit GlyphCanvas(HFONT font) : m_dc(::CreateCompatibleDC(nullptr)) {
        m_previousFont = ::SelectObject(m_dc.get(), font);
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(m_dc.get(), &metrics);
        // Room around the origin for a glyph of a linked face too, which may be larger.
        m_origin = metrics.tmHeight;
        m_size = {4 * metrics.tmHeight, 3 * metrics.tmHeight};
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), m_size.cx, -m_size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        m_bitmap.reset(::CreateDIBSection(m_dc.get(), &info, DIB_RGB_COLORS, &m_bits, nullptr, 0));
        m_previousBitmap = ::SelectObject(m_dc.get(), m_bitmap.get());
    }
    ~GlyphCanvas() {
        ::SelectObject(m_dc.get(), m_previousBitmap);
        ::SelectObject(m_dc.get(), m_previousFont);
    }
    GlyphCanvas(const GlyphCanvas&) = delete;
    GlyphCanvas& operator=(const GlyphCanvas&) = delete;

    std::vector<unsigned char> draw(std::wstring_view character) {
        const RECT all{0, 0, m_size.cx, m_size.cy};
        ::FillRect(m_dc.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        ::SetTextColor(m_dc.get(), RGB(0, 0, 0));
        ::SetBkMode(m_dc.get(), TRANSPARENT);
        ::TextOutW(m_dc.get(), m_origin, m_origin, character.data(), static_cast<int>(character.size()));
        ::GdiFlush();
        const auto* bytes = static_cast<const unsigned char*>(m_bits);
        return {bytes, bytes + 4 * m_size.cx * m_size.cy};
    }

private:
    std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter> m_dc;
    std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter> m_bitmap;
    void* m_bits = nullptr;
    HGDIOBJ m_previousFont = nullptr;
    HGDIOBJ m_previousBitmap = nullptr;
    LONG m_origin = 0;
    SIZE m_size{};
};

// The code point of the character that starts at text[at], and its length in UTF-16 units.
std::wstring_view CharacterAt(const std::wstring& text, std::size_t at) {
    const bool pair = IS_HIGH_SURROGATE(text[at]) && at + 1 < text.size() && IS_LOW_SURROGATE(text[at + 1]);
    return std::wstring_view(text).substr(at, pair ? 2 : 1);
}

unsigned CodePoint(std::wstring_view character) {
    if (character.size() == 2) {
        return 0x10000u + ((character[0] - 0xD800u) << 10) + (character[1] - 0xDC00u);
    }
    return character[0];
}

}  // namespace

std::string MissingGlyphs(HWND control, const std::wstring& text) {
    auto font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    if (!font) {
        font = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
    }
    GlyphCanvas canvas(font);
    const std::vector<unsigned char> box = canvas.draw(kUnassigned);
    std::string missing;
    for (std::size_t at = 0; at < text.size();) {
        const std::wstring_view character = CharacterAt(text, at);
        if (canvas.draw(character) == box) {
            char name[16];
            std::snprintf(name, sizeof name, "%sU+%04X", missing.empty() ? "" : " ", CodePoint(character));
            missing += name;
        }
        at += character.size();
    }
    return missing;
}

}  // namespace kxtest
