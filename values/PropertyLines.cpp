#include "values/PropertyLines.h"

#include <algorithm>

namespace vorlik {
namespace {

bool NeedsQuotes(std::wstring_view text) {
    return text.find_first_of(L"\t\r\n\"") != std::wstring_view::npos;
}

// Reads lines field by field; `at` moves through the text.
class LineReader {
public:
    explicit LineReader(std::wstring_view text) : m_text(text) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    int line() const { return m_line; }

    // The line that starts here, its fields after the second left out; the reading ends after
    // the line's end. False for an empty line, which has a single field, empty.
    bool next(PropertyLine& read) {
        read.line = m_line;
        read.name = field();
        read.value.clear();
        bool tabbed = false;
        while (!atEnd() && m_text[m_at] == L'\t') {
            ++m_at;
            if (tabbed) {
                field();
            } else {
                read.value = field();
            }
            tabbed = true;
        }
        if (!atEnd()) {
            skipLineEnd();
        }
        return tabbed || !read.name.empty();
    }

private:
    // Runs of plain characters are taken whole: a paste of many lines reads them at the pace
    // of a copy.
    std::wstring field() {
        std::wstring text;
        if (!atEnd() && m_text[m_at] == L'"') {
            ++m_at;
            quoted(text);
        }
        const std::size_t end = std::min(m_text.find_first_of(L"\t\r\n", m_at), m_text.size());
        text.append(m_text.substr(m_at, end - m_at));
        m_at = end;
        return text;
    }

    // The rest of a quoted text, its closing quote taken.
    void quoted(std::wstring& text) {
        while (!atEnd()) {
            const std::size_t special = std::min(m_text.find_first_of(L"\"\r\n", m_at), m_text.size());
            text.append(m_text.substr(m_at, special - m_at));
            m_at = special;
            if (atEnd()) {
                return;
            }
            const wchar_t c = m_text[m_at++];
            if (c == L'"') {
                if (atEnd() || m_text[m_at] != L'"') {
                    return;
                }
                ++m_at;
            } else if (c == L'\n' || (c == L'\r' && (atEnd() || m_text[m_at] != L'\n'))) {
                ++m_line;
            }
            text.push_back(c);
        }
    }

    void skipLineEnd() {
        if (m_text[m_at] == L'\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == L'\n') {
            ++m_at;
        }
        ++m_at;
        ++m_line;
    }

    std::wstring_view m_text;
    std::size_t m_at = 0;
    int m_line = 1;
};

}  // namespace

void AppendPropertyField(std::wstring& out, std::wstring_view text) {
    if (!NeedsQuotes(text)) {
        out.append(text);
        return;
    }
    out.push_back(L'"');
    for (const wchar_t c : text) {
        if (c == L'"') {
            out.push_back(L'"');
        }
        out.push_back(c);
    }
    out.push_back(L'"');
}

std::vector<PropertyLine> ReadPropertyLines(std::wstring_view text) {
    std::vector<PropertyLine> lines;
    LineReader reader(text);
    PropertyLine read;
    while (!reader.atEnd()) {
        if (reader.next(read)) {
            lines.push_back(std::move(read));
        }
    }
    return lines;
}

}  // namespace vorlik
