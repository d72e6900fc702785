// What the main window's history shows of an entry, how it stays bounded, and how a control
// that takes the entries late still ends up with the bounded history.
#include <gmock/gmock.h>
#include <vector>
#include "korvex/app/HistoryText.h"

namespace {

using korvex::app::HistoryBacklog;
using korvex::app::HistoryBound;
using korvex::app::HistoryChange;
using korvex::app::kShownLineLength;
using korvex::app::shownInHistory;

TEST(ShownInHistoryTest, EachLineIsCutAtTheLengthShownWithANoteOfWhatWasLeftOut) {
    const std::wstring full(kShownLineLength, L'x');
    // With the 16-bit wchar_t of Windows this one character takes two units, a surrogate pair that
    // must not be split.
    const std::wstring pair = L"\U0001F600";
    // In the pair case the text before the pair is one unit short of the limit, so a plain cut
    // would fall between its halves. The whole pair is left out instead, and the note counts
    // units: 2 for the pair and 1 for "z" make 3. In the last case the limit applies to each line,
    // and line breaks are neither cut nor counted.
    const struct {
        const char* what;
        std::wstring text;
        std::wstring shown;
    } cases[] = {
        {"short", L"Command: SAVE", L"Command: SAVE"},
        {"empty", L"", L""},
        {"exactly the length", full, full},
        {"one over", full + L"y", full + L"\u2026 (1 more character)"},
        {"far over", full + std::wstring(98000, L'y'), full + L"\u2026 (98000 more characters)"},
        {"a pair across the cut", full.substr(1) + pair + L"z", full.substr(1) + L"\u2026 (3 more characters)"},
        {"every line on its own", L"a\r\n" + full + L"yy\r\n\r\nb",
         L"a\r\n" + full + L"\u2026 (2 more characters)\r\n\r\nb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shownInHistory(c.text), c.shown);
    }
}

// What each add dropped, and the total after the last.
struct Replay {
    std::vector<std::size_t> dropped;
    std::size_t total;
};

// Feeds entry lengths, without their breaks, to one bound. Each add returns how many characters
// have to go from the start of the text, breaks included.
Replay replay(std::size_t limit, const std::vector<std::size_t>& lengths) {
    HistoryBound bound(limit);
    Replay result{{}, 0};
    for (std::size_t length : lengths) {
        result.dropped.push_back(bound.add(length));
    }
    result.total = bound.total();
    return result;
}

TEST(HistoryBoundTest, OldestEntriesGoWholeDownToThreeQuartersOnceTheLimitIsPassed) {
    // A break of 2 stands between entries, so 10, 20 and 30 make 64, and 49 and 49 make exactly
    // 100, which is not yet over. With a limit of 50, 5 + 2 + 500 = 507: the first entry goes with
    // its break, 7 in all, and the newest stays at 500.
    const struct {
        const char* what;
        std::size_t limit;
        std::vector<std::size_t> lengths;
        std::vector<std::size_t> dropped;
        std::size_t total;
    } cases[] = {
        {"within the limit, breaks counted", 100, {10, 20, 30}, {0, 0, 0}, 64},
        {"exactly at the limit", 100, {49, 49}, {0, 0}, 100},
        // 40 + 2 + 40 + 2 + 40 = 124: the first two entries and their breaks go, 40 is left.
        {"past it", 100, {40, 40, 40}, {0, 0, 84}, 40},
        // 84 > 80; dropping the first entry with its break leaves 72, still above 60.
        {"down to three quarters", 80, {10, 10, 60}, {0, 0, 24}, 60},
        {"the newest stays even when longer than the limit", 50, {5, 500}, {0, 7}, 500},
        {"a lone entry longer than the limit", 50, {500}, {0}, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Replay result = replay(c.limit, c.lengths);
        EXPECT_EQ(result.dropped, c.dropped);
        EXPECT_EQ(result.total, c.total);
    }
}

// After an empty entry the total is still 0, so the bound cannot tell from the total whether a
// break is due. The sum is 0 + 2 + 5 = 7.
TEST(HistoryBoundTest, AFirstEntryAfterAnEmptyOneStillCountsItsBreak) {
    HistoryBound bound(1000);
    EXPECT_TRUE(bound.empty());
    EXPECT_EQ(bound.add(0), 0u);
    EXPECT_FALSE(bound.empty());
    EXPECT_EQ(bound.add(5), 0u);
    EXPECT_EQ(bound.total(), 7u);
}

// With a limit of 20, the fourth entry of five takes the history to 22 characters: the first
// two entries go with their breaks, and the history ends as "cccc", "dddd", "eeee".
TEST(HistoryBacklogTest, TheControlEndsWithTheBoundedHistoryWheneverItTakesTheChanges) {
    const std::vector<std::wstring> entries{L"aaaa", L"bbbb", L"cccc", L"dddd", L"eeee"};
    const struct {
        const char* what;
        std::vector<bool> takenAfter;  // whether the control takes the changes after each entry
    } cases[] = {
        {"after every entry", {true, true, true, true, true}},
        {"only at the end", {false, false, false, false, true}},
        // The drop takes the two it holds and the break before the third, not yet given.
        {"before the drop, with fewer than the drop takes", {false, true, false, false, true}},
        {"before the drop, with more than the drop takes", {false, false, true, false, true}},
        {"right after the drop", {false, false, false, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HistoryBacklog backlog(20);
        std::wstring control;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            backlog.add(entries[i]);
            EXPECT_TRUE(backlog.pending());
            if (c.takenAfter[i]) {
                const HistoryChange change = backlog.take();
                ASSERT_LE(change.dropped, control.size()) << "after entry " << i;
                control.erase(0, change.dropped);
                control += change.appended;
                EXPECT_FALSE(backlog.pending());
            }
        }
        EXPECT_EQ(control, L"cccc\r\ndddd\r\neeee");
    }
}

TEST(HistoryBacklogTest, EntriesDroppedBeforeTheControlHadThemAreNeverGiven) {
    HistoryBacklog backlog(20);
    backlog.add(L"first");
    backlog.take();
    for (int i = 0; i < 100; ++i) {
        backlog.add(std::wstring(8, static_cast<wchar_t>(L'a' + i % 26)));
    }
    // Each time the history passes 20 characters it goes down to its latest entry, so at the
    // end it is the last one alone: all the control holds goes, and only that entry comes.
    const HistoryChange change = backlog.take();
    EXPECT_EQ(change.dropped, 5u);
    EXPECT_EQ(change.appended, L"vvvvvvvv");
}

}  // namespace
