/*
 * Checks in two layers how a name typed for a custom property is judged. The first table feeds
 * FindDuplicateName, which compares names as they are, apart from case, and returns a row index.
 * The second feeds CheckCustomPropertyName, which trims the text, asks the host about it and looks
 * for a stored duplicate. Those cases run on the host fixture, where a host status can be forced
 * and the calls to the host are read back from a journal.
 */
#include "values/CustomPropertyName.h"

#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/KxStatus.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/HostSeams.h"
#include "tests/support/HostTest.h"

namespace vorlik {
namespace {

struct DuplicateCase {
    const char* what;
    std::vector<std::wstring> names;
    std::wstring candidate;
    // The row being renamed, which must not count as its own duplicate, or kNoExcludedRow.
    int excludedRow;
    // The expected index, counted from 0, or -1 when no row matches.
    int row;
};

// A failing case is named by what it checks.
void PrintTo(const DuplicateCase& c, std::ostream* out) {
    *out << c.what;
}

class DuplicateName : public testing::TestWithParam<DuplicateCase> {};

TEST_P(DuplicateName, FindsTheLowestMatchingRow) {
    const DuplicateCase& c = GetParam();
    EXPECT_EQ(c.row, FindDuplicateName(c.names, c.candidate, c.excludedRow)) << c.what;
}

// With the rows a, Client, CLIENT, client the candidate client matches rows 1, 2 and 3, and the
// answer is 1. With the rows Client, client and row 0 excluded, CLIENT is found at row 1. White
// space counts, as trimming belongs to the full check, and an empty candidate matches an empty row
// like any other name.
INSTANTIATE_TEST_SUITE_P(
    Names, DuplicateName,
    testing::Values(
        DuplicateCase{"no rows", {}, L"Client", kNoExcludedRow, -1},
        DuplicateCase{"exact", {L"Job", L"Client"}, L"Client", kNoExcludedRow, 1},
        DuplicateCase{"basic Latin case", {L"Client"}, L"cLIENT", kNoExcludedRow, 0},
        DuplicateCase{"Latin-1 case", {L"\u00C4rger"}, L"\u00E4RGER", kNoExcludedRow, 0},
        DuplicateCase{"Cyrillic case", {L"\u0418\u041C\u042F"}, L"\u0438\u043C\u044F", kNoExcludedRow, 0},
        DuplicateCase{
            "Greek case", {L"\u0394\u0395\u039B\u03A4\u0391"}, L"\u03B4\u03B5\u03BB\u03C4\u03B1", kNoExcludedRow, 0},
        DuplicateCase{
            "Greek final sigma", {L"\u03BF\u03B4\u03BF\u03C2"}, L"\u039F\u0394\u039F\u03A3", kNoExcludedRow, 0},
        DuplicateCase{"outside the basic plane", {L"\U00010428"}, L"\U00010400", kNoExcludedRow, 0},
        DuplicateCase{"capital sharp s", {L"Stra\u00DFe"}, L"STRA\u1E9EE", kNoExcludedRow, 0},
        DuplicateCase{"Turkish dotless i is not I", {L"DIN"}, L"d\u0131n", kNoExcludedRow, -1},
        DuplicateCase{"lowest of several", {L"a", L"Client", L"CLIENT", L"client"}, L"client", kNoExcludedRow, 1},
        DuplicateCase{"excluded row skipped", {L"Client", L"client"}, L"CLIENT", 0, 1},
        DuplicateCase{"only the excluded row matches", {L"Job", L"Client"}, L"client", 1, -1},
        DuplicateCase{"stored white space is kept", {L" Client "}, L"Client", kNoExcludedRow, -1},
        DuplicateCase{"candidate white space is kept", {L"Client"}, L"Client ", kNoExcludedRow, -1},
        DuplicateCase{"empty name", {L"Job", L""}, L"", kNoExcludedRow, 1},
        DuplicateCase{"rename to empty, no other empty row", {L"Job", L"Client"}, L"", 1, -1},
        DuplicateCase{"rename to empty, another row is empty", {L"", L"Client"}, L"", 1, 0},
        DuplicateCase{"prefix is not equal", {L"Clients"}, L"Client", kNoExcludedRow, -1}));

struct FullCheckCase {
    const char* what;
    std::vector<std::wstring> names;
    std::wstring text;
    std::optional<Kx::ErrorStatus> hostStatus;  // none: the host judges by its own rule
    CustomNameCheck check;
    // The trimmed name, expected in the verdict even when the name is refused.
    std::wstring name;
};

// A failing case is named by what it checks.
void PrintTo(const FullCheckCase& c, std::ostream* out) {
    *out << c.what;
}

// HostTest is a test fixture already, so the parameter comes from WithParamInterface;
// TestWithParam would bring in testing::Test a second time.
class FullCheck : public kxtest::HostTest, public testing::WithParamInterface<FullCheckCase> {};

TEST_P(FullCheck, TrimsThenAsksTheHostThenLooksForDuplicates) {
    const FullCheckCase& c = GetParam();
    if (c.hostStatus) {
        korvex::seams::forceKeyCheckStatus(*c.hostStatus);
    }
    // ElementsAre below allows exactly one entry, so a case fails if the check asks the host twice
    // or not at all; even an empty name goes to the host.
    korvex::journal::start();
    const CustomNameVerdict verdict = CheckCustomPropertyName(c.text, c.names);
    EXPECT_EQ(c.check, verdict.check) << c.what;
    EXPECT_EQ(c.name, verdict.name) << c.what;

    // The host judges the trimmed name alone, never against stored entries: no summary
    // information goes with it.
    EXPECT_THAT(korvex::journal::entries(),
                testing::ElementsAre(L"kxdbValidateCustomSummaryInfoKey(" + c.name + L", (null))"))
        << c.what;
}

// Both statuses forced here count as unsupported characters, even the host's own duplicate status:
// kNameDuplicate comes from the comparison with the stored names. Where two verdicts could apply,
// the order decides: a<b is refused for its character though it is stored already, and blanks give
// kNameEmpty though an empty name is stored. A typed " Client " is trimmed to Client and passes,
// because the stored name keeps its blanks and differs.
INSTANTIATE_TEST_SUITE_P(
    Names, FullCheck,
    testing::Values(
        FullCheckCase{"new name", {L"Job"}, L"Client", {}, CustomNameCheck::kNameOk, L"Client"},
        FullCheckCase{"trimmed at both ends", {}, L"  Client \t", {}, CustomNameCheck::kNameOk, L"Client"},
        FullCheckCase{
            "inner white space stays", {}, L"\r\n Job  Number \n", {}, CustomNameCheck::kNameOk, L"Job  Number"},
        FullCheckCase{"empty", {}, L"", {}, CustomNameCheck::kNameEmpty, L""},
        FullCheckCase{"white space only", {}, L" \t \n", {}, CustomNameCheck::kNameEmpty, L""},
        FullCheckCase{"refused character", {}, L" a<b ", {}, CustomNameCheck::kNameUnsupportedCharacters, L"a<b"},
        FullCheckCase{"any other host status",
                      {},
                      L"Client",
                      Kx::eInvalidInput,
                      CustomNameCheck::kNameUnsupportedCharacters,
                      L"Client"},
        FullCheckCase{"the host's own duplicate status",
                      {},
                      L"Client",
                      Kx::eDuplicateKey,
                      CustomNameCheck::kNameUnsupportedCharacters,
                      L"Client"},
        FullCheckCase{"duplicate apart from case, trimmed",
                      {L"Job", L"client"},
                      L"  CLIENT ",
                      {},
                      CustomNameCheck::kNameDuplicate,
                      L"CLIENT"},
        FullCheckCase{"non-Latin duplicate",
                      {L"\u0418\u043C\u044F"},
                      L"\u0438\u043C\u044F",
                      {},
                      CustomNameCheck::kNameDuplicate,
                      L"\u0438\u043C\u044F"},
        FullCheckCase{"stored name with white space never matches",
                      {L" Client "},
                      L" Client ",
                      {},
                      CustomNameCheck::kNameOk,
                      L"Client"},
        FullCheckCase{
            "malformed beats duplicate", {L"a<b"}, L"a<b", {}, CustomNameCheck::kNameUnsupportedCharacters, L"a<b"},
        FullCheckCase{"empty beats duplicate", {L""}, L"  ", {}, CustomNameCheck::kNameEmpty, L""}));

}  // namespace
}  // namespace vorlik
