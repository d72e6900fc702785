#include "values/PropertyLines.h"

namespace vorlik {
namespace {

bool NeedsQuotes(std::wstring_view text) {
    return text.find_first_of(L"\t\r\n\"") != std::wstring_view::npos;
}

bool EndsLine(wchar_t c) {
    return c == L'\r' || c == L'\n';
}

// Reads lines field by field; `at` moves through the text.
class LineReader {
public:
    explicit LineReader(std::wstring_view text) : m_text(text) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    int line() const { return m_line; }

    // The fields of the line that starts here; the reading ends after the line's end.
    std::vector<std::wstring> fields() {
        std::vector<std::wstring> fields;
        for (;;) {
            fields.push_back(field());
            if (atEnd()) {
                return fields;
            }
            if (m_text[m_at] == L'\t') {
                ++m_at;
                continue;
            }
            skipLineEnd();
            return fields;
        }
    }

private:
    std::wstring field() {
        std::wstring text;
        if (!atEnd() && m_text[m_at] == L'"') {
            ++m_at;
            while (!atEnd()) {
                const wchar_t c = m_text[m_at++];
                if (c == L'"') {
                    if (atEnd() || m_text[m_at] != L'"') {
                        break;
                    }
                    ++m_at;
                } else if (c == L'\n' || (c == L'\r' && (atEnd() || m_text[m_at] != L'\n'))) {
                    ++m_line;
                }
                text.push_back(c);
            }
        }
        while (!atEnd() && m_text[m_at] != L'\t' && !EndsLine(m_text[m_at])) {
            text.push_back(m_text[m_at++]);
        }
        return text;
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
    while (!reader.atEnd()) {
        const int line = reader.line();
        std::vector<std::wstring> fields = reader.fields();
        if (fields.size() == 1 && fields.front().empty()) {
            continue;
        }
        PropertyLine read{std::move(fields[0]), {}, line};
        if (fields.size() > 1) {
            read.value = std::move(fields[1]);
        }
        lines.push_back(std::move(read));
    }
    return lines;
}

}  // namespace vorlik
