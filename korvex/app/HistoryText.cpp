/*
 * Cuts long lines for display and works out what a text control must drop and append to match a
 * bounded history. HistoryBacklog gathers entries, its HistoryBound decides what goes from the
 * front, and take hands over the change, counted as applied.
 */
#include "korvex/app/HistoryText.h"

namespace korvex::app {
namespace {

constexpr std::size_t kLineBreak = 2;  // "\r\n"

bool isHighSurrogate(wchar_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

std::wstring shownLine(const std::wstring& line) {
    if (line.size() <= kShownLineLength) {
        return line;
    }
    std::size_t cut = kShownLineLength;
    // With a high surrogate at index 1999, the cut moves to 1999 and its pair is left out whole.
    if (isHighSurrogate(line[cut - 1])) {
        --cut;
    }
    const std::size_t left = line.size() - cut;
    return line.substr(0, cut) + L"\u2026 (" + std::to_wstring(left) +
           (left == 1 ? L" more character)" : L" more characters)");
}

}  // namespace

std::wstring shownInHistory(const std::wstring& text) {
    std::wstring shown;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find(L"\r\n", begin);
        shown += shownLine(text.substr(begin, end == std::wstring::npos ? std::wstring::npos : end - begin));
        if (end == std::wstring::npos) {
            return shown;
        }
        shown += L"\r\n";
        begin = end + kLineBreak;
    }
}

std::size_t HistoryBound::add(std::size_t length) {
    m_total += (m_entries.empty() ? 0 : kLineBreak) + length;
    m_entries.push_back(length);
    if (m_total <= m_limit) {
        return 0;
    }
    std::size_t dropped = 0;
    // With a limit of 100, entries of 30, 30 and 30 total 94; one of 20 makes 116, so two go at 32
    // each and 64 is returned.
    while (m_entries.size() > 1 && m_total > m_limit / 4 * 3) {
        const std::size_t gone = m_entries.front() + kLineBreak;
        m_entries.pop_front();
        m_total -= gone;
        dropped += gone;
    }
    return dropped;
}

void HistoryBacklog::add(const std::wstring& entry) {
    if (!m_bound.empty()) {
        m_appended += L"\r\n";
    }
    m_appended += entry;
    m_dropped += m_bound.add(entry.size());
    // Entries that go before the control has had them are never given to it.
    if (m_dropped > m_given) {
        // If the control holds one entry of 10 and it goes, m_dropped is 12: the 2 beyond are the
        // line break that starts m_appended.
        m_appended.erase(0, m_dropped - m_given);
        m_dropped = m_given;
    }
}

HistoryChange HistoryBacklog::take() {
    HistoryChange change{m_dropped, std::move(m_appended)};
    // A moved-from string has unspecified content, and pending() needs it empty.
    m_appended.clear();
    m_dropped = 0;
    m_given = m_bound.total();
    return change;
}

}  // namespace korvex::app
