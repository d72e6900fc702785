// Apply on the real host: what it writes, in which order (the journal), and what the drawing
// holds once the information is committed.
#include "values/PropertiesApply.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/KxOwnership.h"
#include "korvex/core/Documents.h"
#include "korvex/core/HostJournal.h"
#include "tests/support/HostTest.h"
#include "tests/values/CustomRow.h"

namespace {

using kxtest::CustomRow;
using testing::ElementsAre;
using testing::ElementsAreArray;

// A new drawing whose custom entries are Name0=Value0, Name1=Value1, ...
korvex::Drawing& DrawingWithEntries(int count) {
    korvex::Drawing& drawing = korvex::Documents::instance().newDrawing();
    // This is a copy; the new entries reach the drawing through setSummary below.
    korvex::SummaryData summary = drawing.data().summary;
    for (int i = 0; i < count; ++i) {
        summary.custom.push_back({L"Name" + std::to_wstring(i), L"Value" + std::to_wstring(i), {}});
    }
    drawing.setSummary(summary);
    return drawing;
}

// Gives the row equal to entry i of DrawingWithEntries, so a case can state kept, moved and
// deleted entries by their old numbers.
CustomRow Entry(int i) {
    return {L"Name" + std::to_wstring(i), L"Value" + std::to_wstring(i)};
}

// Applies with the rows read from a table, and checks that each is read once, in order.
void Apply(KxDbDatabaseSummaryInfo& info, const vorlik::SummaryTexts& texts, const std::vector<CustomRow>& rows) {
    // The callback notes every row it is asked for. Comparing the list with 0, 1, 2 and so on
    // catches a row that is skipped, read twice or read out of turn; with no rows both lists are
    // empty.
    std::vector<int> read;
    vorlik::ApplyProperties(info, texts, static_cast<int>(rows.size()),
                            [&](int row, std::wstring& name, std::wstring& value) {
                                read.push_back(row);
                                // at() throws for a row outside the table, so a wrong index ends
                                // the test instead of reading stray memory.
                                name = rows.at(static_cast<std::size_t>(row)).name;
                                value = rows.at(static_cast<std::size_t>(row)).value;
                            });
    std::vector<int> inOrder(rows.size());
    for (std::size_t i = 0; i < inOrder.size(); ++i)
        inOrder[i] = static_cast<int>(i);
    EXPECT_EQ(read, inOrder);
}

// One merge of table rows into a drawing that starts with the given number of entries. The calls
// and the result are checked separately, since different calls could lead to the same entries.
struct MergeCase {
    const char* what;
    int entries;
    std::vector<CustomRow> rows;
    std::vector<std::wstring> calls;  // the journal from numCustomInfo on
    std::vector<CustomRow> result;    // the drawing's entries once committed
};

void PrintTo(const MergeCase& c, std::ostream* out) {
    *out << c.what;
}

class PropertiesApplyTest : public kxtest::HostTest {};

// The parameter comes in through WithParamInterface because the fixture already has its base class
// from HostTest.
class CustomMerge : public PropertiesApplyTest, public testing::WithParamInterface<MergeCase> {};

// Reads the drawing's information, applies the rows to it and compares the journal. Then it
// commits the information and compares the entries the drawing really holds.
TEST_P(CustomMerge, WritesByIndexAppendsAndDeletes) {
    const MergeCase& c = GetParam();
    korvex::Drawing& drawing = DrawingWithEntries(c.entries);
    KxDbDatabaseSummaryInfo* raw = nullptr;
    ASSERT_EQ(Kx::eOk, kxdbGetSummaryInfo(&drawing, raw));
    // Takes over the raw pointer at once, so the information is released even when a later ASSERT
    // leaves the test early.
    const Kx::SummaryInfoPtr info(raw);
    // Started after the drawing is filled and its information read, so the list begins with the
    // calls made by Apply.
    korvex::journal::start();

    Apply(*info, {}, c.rows);

    std::vector<std::wstring> calls = korvex::journal::entries();
    // Seven calls come before numCustomInfo: five summary texts, database and setHyperlinkBase.
    // They are made even though the texts here are empty. If the code under test writes one text
    // more or less, this number has to follow.
    calls.erase(calls.begin(), calls.begin() + 7);  // the summary texts and the hyperlink base
    EXPECT_THAT(calls, ElementsAreArray(c.calls)) << c.what;
    ASSERT_EQ(Kx::eOk, kxdbPutSummaryInfo(info.get(), &drawing));
    std::vector<CustomRow> result;
    for (const korvex::CustomEntry& entry : drawing.data().summary.custom) {
        result.push_back({entry.name, entry.value});
    }
    EXPECT_EQ(c.result, result) << c.what;
}

// Rows that have an entry at their index overwrite it, further rows are appended, and surplus
// entries are deleted at the index equal to the row count. With five entries and four rows,
// indexes 0 to 3 are set, which moves Name3 to index 2, and index 4 is deleted. With three entries
// and no rows, index 0 is deleted three times, as the remaining entries move down after each
// deletion. An empty row over an entry must be written, or the old entry would stay; an appended
// row is dropped when both its name and value are empty.
INSTANTIATE_TEST_SUITE_P(
    Lists, CustomMerge,
    testing::Values(MergeCase{"no change rewrites every entry",
                              3,
                              {Entry(0), Entry(1), Entry(2)},
                              {L"numCustomInfo()", L"setCustomSummaryInfo(0, Name0, Value0)",
                               L"setCustomSummaryInfo(1, Name1, Value1)", L"setCustomSummaryInfo(2, Name2, Value2)"},
                              {Entry(0), Entry(1), Entry(2)}},
                    MergeCase{"row 2 of five deleted",
                              5,
                              {Entry(0), Entry(1), Entry(3), Entry(4)},
                              {L"numCustomInfo()", L"setCustomSummaryInfo(0, Name0, Value0)",
                               L"setCustomSummaryInfo(1, Name1, Value1)", L"setCustomSummaryInfo(2, Name3, Value3)",
                               L"setCustomSummaryInfo(3, Name4, Value4)", L"deleteCustomSummaryInfo(4)"},
                              {Entry(0), Entry(1), Entry(3), Entry(4)}},
                    MergeCase{"all three rows deleted",
                              3,
                              {},
                              {L"numCustomInfo()", L"deleteCustomSummaryInfo(0)", L"deleteCustomSummaryInfo(0)",
                               L"deleteCustomSummaryInfo(0)"},
                              {}},
                    MergeCase{"two rows added to three",
                              3,
                              {Entry(0), Entry(1), Entry(2), {L"Added", L"first"}, {L"Later", L"second"}},
                              {L"numCustomInfo()", L"setCustomSummaryInfo(0, Name0, Value0)",
                               L"setCustomSummaryInfo(1, Name1, Value1)", L"setCustomSummaryInfo(2, Name2, Value2)",
                               L"addCustomSummaryInfo(Added, first)", L"addCustomSummaryInfo(Later, second)"},
                              {Entry(0), Entry(1), Entry(2), {L"Added", L"first"}, {L"Later", L"second"}}},
                    MergeCase{
                        "an empty row among the entries is written, an added one is not",
                        2,
                        {{L"", L""}, Entry(1), {L"", L""}, {L"OnlyName", L""}, {L"", L"only value"}},
                        {L"numCustomInfo()", L"setCustomSummaryInfo(0, , )", L"setCustomSummaryInfo(1, Name1, Value1)",
                         L"addCustomSummaryInfo(OnlyName, )", L"addCustomSummaryInfo(, only value)"},
                        {{L"", L""}, Entry(1), {L"OnlyName", L""}, {L"", L"only value"}}},
                    MergeCase{"no entries and no rows", 0, {}, {L"numCustomInfo()"}, {}}));

TEST_F(PropertiesApplyTest, ApplyWritesTheSummaryTextsAsTheyStandAndTheHyperlinkBaseIntoTheDrawing) {
    korvex::Drawing& drawing = DrawingWithEntries(1);
    korvex::SummaryData summary = drawing.data().summary;
    // Old values that differ from the new ones make it visible below when the drawing changes.
    summary.title = L"Old title";
    summary.comments = L"Old comments";
    drawing.setSummary(summary);
    KxDbDatabaseSummaryInfo* raw = nullptr;
    ASSERT_EQ(Kx::eOk, kxdbGetSummaryInfo(&drawing, raw));
    const Kx::SummaryInfoPtr info(raw);
    korvex::journal::start();

    // The spaces around the title must survive, and the empty comments must be written too, since
    // they replace the old comments.
    Apply(*info, {L" Title ", L"Subject", L"Author", L"Keywords", L"", L"https://example.org/"}, {Entry(0)});

    // The hyperlink call is journalled with the drawing it writes to, so the expected text needs
    // the name of this drawing.
    const std::wstring db = drawing.journalName();
    // ElementsAre asks for exactly these calls in this order, so an extra write fails as well. The
    // seven calls before numCustomInfo are the ones CustomMerge cuts off.
    EXPECT_THAT(
        korvex::journal::entries(),
        ElementsAre(L"setTitle( Title )", L"setSubject(Subject)", L"setAuthor(Author)", L"setKeywords(Keywords)",
                    L"setComments()", L"database()", L"setHyperlinkBase(" + db + L", https://example.org/)",
                    L"numCustomInfo()", L"setCustomSummaryInfo(0, Name0, Value0)"));
    // The hyperlink base is the drawing's at once; the texts only once committed.
    EXPECT_EQ(L"https://example.org/", drawing.data().hyperlinkBase);
    // Checked before the commit: the new title is so far in the information object alone, and
    // giving that up here would leave the drawing's old texts in place.
    EXPECT_EQ(L"Old title", drawing.data().summary.title);
    ASSERT_EQ(Kx::eOk, kxdbPutSummaryInfo(info.get(), &drawing));
    EXPECT_EQ(L" Title ", drawing.data().summary.title);
    // The empty text has replaced the old comments and was not taken to mean "leave unchanged".
    EXPECT_EQ(L"", drawing.data().summary.comments);
}

}  // namespace
