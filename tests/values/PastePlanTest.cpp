/*
 * Checks PlanPaste, which sorts pasted lines into new values for existing rows, rows to append,
 * and refused lines. One parameterized test runs over a table of cases, each giving the names
 * already in the list, the lines and the expected plan. The lines are handled in order, so a later
 * line can change what an earlier one planned. The PrintTo overloads make a failed comparison
 * readable.
 */
#include "values/PastePlan.h"

#include <gmock/gmock.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/HostTest.h"

namespace vorlik {

// Found by argument lookup, beside the types they print.
void PrintTo(const RefusedLine& r, std::ostream* out) {
    *out << "line " << r.line << " (" << static_cast<int>(r.check) << ") " << testing::PrintToString(r.name);
}

void PrintTo(const PastedValue& v, std::ostream* out) {
    *out << "row " << v.row << " = " << testing::PrintToString(v.value);
}

namespace {

using Rows = std::vector<std::array<std::wstring, 2>>;

// Names holds the list before the paste, and a row number in newValues is a zero-based index into
// it. Appended holds name and value pairs that have no row number yet.
struct PlanCase {
    const char* what;
    std::vector<std::wstring> names;
    std::vector<PropertyLine> lines;
    std::vector<PastedValue> newValues;
    Rows appended;
    std::vector<RefusedLine> refused;
};

// A failing case is named by what it checks.
void PrintTo(const PlanCase& c, std::ostream* out) {
    *out << c.what;
}

constexpr CustomNameCheck kEmpty = CustomNameCheck::kNameEmpty;
constexpr CustomNameCheck kUnsupported = CustomNameCheck::kNameUnsupportedCharacters;

// The name checks run on the real host services.
class PastePlanning : public kxtest::HostTest, public testing::WithParamInterface<PlanCase> {};

TEST_P(PastePlanning, TakesTheLinesOneAfterAnother) {
    const PlanCase& c = GetParam();
    // The planner gets a row count and a function for looking up names, not the list itself. The
    // views point into the test parameter, which outlives the call.
    const PastePlan plan = PlanPaste(
        static_cast<int>(c.names.size()), [&](int row) { return std::wstring_view(c.names[row]); }, c.lines);
    // The order of the elements counts here, as it does for the appended rows and the refused
    // lines.
    EXPECT_THAT(plan.newValues, testing::ElementsAreArray(c.newValues));
    EXPECT_EQ(plan.appended, c.appended);
    EXPECT_THAT(plan.refused, testing::ElementsAreArray(c.refused));
    // Taken counts lines, not rows. In the case of names given twice, four lines are taken
    // although they end up as one new value and one appended row.
    EXPECT_EQ(plan.taken, static_cast<int>(c.lines.size() - c.refused.size()));
}

// In the case of names given twice, Phase is appended with 1 and client sets row 0 to A. PHASE
// then finds the appended row and makes its value 2, keeping the first spelling, and Client
// replaces A with B. In the case with several refused names the lines are numbered 2, 3, 4 and 6,
// so a refusal must carry the line's own number, not its index. The name of blanks is reported as
// empty text because it is trimmed first.
INSTANTIATE_TEST_SUITE_P(
    Lines, PastePlanning,
    testing::Values(PlanCase{"into an empty list, in the order of the lines",
                             {},
                             {{L"Client", L"Harbour Works", 1}, {L"Phase", L"2", 2}},
                             {},
                             {{L"Client", L"Harbour Works"}, {L"Phase", L"2"}},
                             {}},
                    PlanCase{"a name there in other letter case takes the value and keeps its name",
                             {L"Client", L"\u00C4nderung"},
                             {{L"CLIENT", L"Pier Trust", 1}, {L"\u00E4NDERUNG", L"B", 2}},
                             {{0, L"Pier Trust"}, {1, L"B"}},
                             {},
                             {}},
                    PlanCase{"names are trimmed, values are not",
                             {L"Client"},
                             {{L"  client\t", L" spaced ", 1}, {L" Sheet ", L"", 2}},
                             {{0, L" spaced "}},
                             {{L"Sheet", L""}},
                             {}},
                    PlanCase{"a name given twice is one row, the later value winning",
                             {L"Client"},
                             {{L"Phase", L"1", 1}, {L"client", L"A", 2}, {L"PHASE", L"2", 3}, {L"Client", L"B", 4}},
                             {{0, L"B"}},
                             {{L"Phase", L"2"}},
                             {}},
                    PlanCase{"of two rows with one name, the lowest takes the value",
                             {L"Job", L"Client", L"CLIENT"},
                             {{L"client", L"x", 1}},
                             {{1, L"x"}},
                             {},
                             {}},
                    PlanCase{"a name stored with white space at its ends is not a trimmed one",
                             {L" Client "},
                             {{L"Client", L"x", 1}},
                             {},
                             {{L"Client", L"x"}},
                             {}},
                    PlanCase{"refused names are left out and listed with their lines",
                             {L"Client"},
                             {{L"", L"no name", 2}, {L"a/b", L"1", 3}, {L"Client", L"kept", 4}, {L"   ", L"", 6}},
                             {{0, L"kept"}},
                             {},
                             {{2, kEmpty, L""}, {3, kUnsupported, L"a/b"}, {6, kEmpty, L""}}},
                    PlanCase{"a refused line changes no row",
                             {L"Client"},
                             {{L"Client\x01", L"x", 1}},
                             {},
                             {},
                             {{1, kUnsupported, L"Client\x01"}}},
                    PlanCase{"no lines", {L"Client"}, {}, {}, {}, {}}));

}  // namespace
}  // namespace vorlik
