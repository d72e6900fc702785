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

// A change that brings the control up to the history: the first `dropped` characters go,
// then `appended` follows what is left.
struct HistoryChange {
    std::size_t dropped = 0;
    std::wstring appended;
};

// The bounded history as its entries come, and what the control that shows it has not been
// given yet. The control lays out every text it is given, a cost that grows with its length,
// so the entries of a window no one sees wait here, and a shown one takes them in one change.
class HistoryBacklog {
public:
    explicit HistoryBacklog(std::size_t limit) : m_bound(limit) {}

    // An entry as the history shows it (shownInHistory).
    void add(const std::wstring& entry);
    bool pending() const { return m_dropped > 0 || !m_appended.empty(); }
    // What the control still lacks, from then on taken as given.
    HistoryChange take();

private:
    HistoryBound m_bound;
    std::size_t m_given = 0;    // the characters the control holds
    std::size_t m_dropped = 0;  // of those, the ones to go; never more than all of them
    std::wstring m_appended;    // what follows them
};

}  // namespace korvex::app
