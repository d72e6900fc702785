#pragma once
#include <cstddef>
#include <deque>
#include <string>

namespace korvex::app {

// The most characters of one line that the history shows.
constexpr std::size_t kShownLineLength = 2000;

// What the history shows of one entry: each of its lines up to kShownLineLength characters,
// a longer one cut there (never inside a surrogate pair) with a note of how much was left
// out. The command itself is run or refused on its whole text; only its echo is cut.
std::wstring shownInHistory(const std::wstring& text);

// The bound of the history: the lengths of the entries it shows, oldest first, each after
// the first separated from the one before by a line break. An entry that takes the total
// beyond the limit has the oldest entries dropped, down to three quarters of the limit, so
// that the control is trimmed seldom and by whole entries; the newest entry always stays.
class HistoryBound {
public:
    explicit HistoryBound(std::size_t limit) : m_limit(limit) {}

    // Counts a new entry of `length` characters, appended after a line break unless it is
    // the first; returns how many characters at the start of the history are to go.
    std::size_t add(std::size_t length);
    // The characters the history holds, line breaks included.
    std::size_t total() const { return m_total; }
    bool empty() const { return m_entries.empty(); }

private:
    std::size_t m_limit;
    std::deque<std::size_t> m_entries;
    std::size_t m_total = 0;
};

}  // namespace korvex::app
