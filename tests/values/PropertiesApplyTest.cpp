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

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using vorlik::CustomRows;

constexpr int kAdded = CustomRows::kNoEntry;

// A new drawing whose custom entries are Name0=Value0, Name1=Value1, ..., each keeping a
// member of the file the host does not know, "tag": i, that only the entry itself carries.
korvex::Drawing& DrawingWithEntries(int count) {
    korvex::Drawing& drawing = korvex::Documents::instance().newDrawing();
    korvex::SummaryData summary = drawing.data().summary;
    for (int i = 0; i < count; ++i) {
        summary.custom.push_back(
            {L"Name" + std::to_wstring(i), L"Value" + std::to_wstring(i), {"\"tag\": " + std::to_string(i)}});
    }
    drawing.setSummary(summary);
    return drawing;
}

// A row of the Custom list as apply reads it, or an entry of the drawing once committed: its
// texts and the tag of the entry it stands for (kAdded: none).
struct Row {
    std::wstring name;
    std::wstring value;
    int entry = kAdded;

    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& r, std::ostream* out) {
    *out << testing::PrintToString(r.name) << "=" << testing::PrintToString(r.value) << " of " << r.entry;
}

Row Entry(int i) {
    return {L"Name" + std::to_wstring(i), L"Value" + std::to_wstring(i), i};
}

// The rows of a table; checks that every name and then every value is read once, in order.
class TableRows : public CustomRows {
public:
    explicit TableRows(std::vector<Row> rows) : m_rows(std::move(rows)) {}
    ~TableRows() override {
        std::vector<int> inOrder(m_rows.size());
        for (std::size_t i = 0; i < inOrder.size(); ++i) {
            inOrder[i] = static_cast<int>(i);
        }
        EXPECT_EQ(m_namesRead, inOrder);
        EXPECT_EQ(m_valuesRead, inOrder);
    }

    int count() const override { return static_cast<int>(m_rows.size()); }
    int readName(int row, std::wstring& name) const override {
        EXPECT_TRUE(m_valuesRead.empty()) << "every name is read before any value";
        m_namesRead.push_back(row);
        name = at(row).name;
        return at(row).entry;
    }
    void readValue(int row, std::wstring& value) const override {
        m_valuesRead.push_back(row);
        value = at(row).value;
    }
    void setEntryOf(int row, int entry) override { m_rows.at(static_cast<std::size_t>(row)).entry = entry; }

    std::vector<int> entries() const {
        std::vector<int> entries;
        for (const Row& r : m_rows) {
            entries.push_back(r.entry);
        }
        return entries;
    }

private:
    const Row& at(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }

    std::vector<Row> m_rows;
    mutable std::vector<int> m_namesRead;
    mutable std::vector<int> m_valuesRead;
};

// The drawing's entries, each with the tag it keeps.
std::vector<Row> EntriesOf(const korvex::Drawing& drawing) {
    std::vector<Row> entries;
    for (const korvex::CustomEntry& entry : drawing.data().summary.custom) {
        int tag = kAdded;
        if (!entry.kept.empty()) {
            EXPECT_EQ(1u, entry.kept.size());
            tag = std::stoi(entry.kept.front().substr(std::string("\"tag\": ").size()));
        }
        entries.push_back({entry.name, entry.value, tag});
    }
    return entries;
}

struct MergeCase {
    const char* what;
    int entries;
    std::vector<Row> rows;
    std::vector<std::wstring> calls;  // the journal from numCustomInfo on
    std::vector<Row> result;          // the drawing's entries once committed, with their tags
};

void PrintTo(const MergeCase& c, std::ostream* out) {
    *out << c.what;
}

class PropertiesApplyTest : public kxtest::HostTest {};

// The parameter comes in through WithParamInterface because the fixture already has its base class
// from HostTest.
class CustomMerge : public PropertiesApplyTest, public testing::WithParamInterface<MergeCase> {};

// Every entry keeps what the host keeps with it: a deleted row takes its entry along, a
// renamed one keeps it, an added one gets a new entry. Applying again on the same
// information, as a second OK would, changes nothing more.
TEST_P(CustomMerge, WritesEachRowIntoItsOwnEntry) {
    const MergeCase& c = GetParam();
    korvex::Drawing& drawing = DrawingWithEntries(c.entries);
    KxDbDatabaseSummaryInfo* raw = nullptr;
    ASSERT_EQ(Kx::eOk, kxdbGetSummaryInfo(&drawing, raw));
    const Kx::SummaryInfoPtr info(raw);
    korvex::journal::start();

    TableRows rows(c.rows);
    vorlik::ApplyProperties(*info, {}, rows);

    std::vector<std::wstring> calls = korvex::journal::entries();
    calls.erase(calls.begin(), calls.begin() + 7);  // the summary texts and the hyperlink base
    EXPECT_THAT(calls, ElementsAreArray(c.calls)) << c.what;
    ASSERT_EQ(Kx::eOk, kxdbPutSummaryInfo(info.get(), &drawing));
    EXPECT_THAT(EntriesOf(drawing), ElementsAreArray(c.result)) << c.what;

    TableRows again(c.rows);
    for (int row = 0; row < rows.count(); ++row) {
        again.setEntryOf(row, rows.entries()[static_cast<std::size_t>(row)]);
    }
    vorlik::ApplyProperties(*info, {}, again);
    ASSERT_EQ(Kx::eOk, kxdbPutSummaryInfo(info.get(), &drawing));
    EXPECT_THAT(EntriesOf(drawing), ElementsAreArray(c.result)) << c.what << ", applied twice";
    EXPECT_EQ(rows.entries(), again.entries()) << c.what;
}

// The names and values are those a merge by index writes; only the order of the calls
// differs from it, deleting before writing, so that an entry's index names it when it is
// written.
INSTANTIATE_TEST_SUITE_P(
    Lists, CustomMerge,
    testing::Values(
        MergeCase{"no change rewrites every entry",
                  3,
                  {Entry(0), Entry(1), Entry(2)},
                  {L"numCustomInfo()", L"setCustomSummaryInfo(0, Name0, Value0)",
                   L"setCustomSummaryInfo(1, Name1, Value1)", L"setCustomSummaryInfo(2, Name2, Value2)"},
                  {Entry(0), Entry(1), Entry(2)}},
        MergeCase{"the first of three deleted",
                  3,
                  {Entry(1), Entry(2)},
                  {L"numCustomInfo()", L"deleteCustomSummaryInfo(0)", L"setCustomSummaryInfo(0, Name1, Value1)",
                   L"setCustomSummaryInfo(1, Name2, Value2)"},
                  {Entry(1), Entry(2)}},
        MergeCase{"row 2 of five deleted",
                  5,
                  {Entry(0), Entry(1), Entry(3), Entry(4)},
                  {L"numCustomInfo()", L"deleteCustomSummaryInfo(2)", L"setCustomSummaryInfo(0, Name0, Value0)",
                   L"setCustomSummaryInfo(1, Name1, Value1)", L"setCustomSummaryInfo(2, Name3, Value3)",
                   L"setCustomSummaryInfo(3, Name4, Value4)"},
                  {Entry(0), Entry(1), Entry(3), Entry(4)}},
        MergeCase{"all three rows deleted",
                  3,
                  {},
                  {L"numCustomInfo()", L"deleteCustomSummaryInfo(2)", L"deleteCustomSummaryInfo(1)",
                   L"deleteCustomSummaryInfo(0)"},
                  {}},
        MergeCase{"a rename and a delete together",
                  4,
                  {{L"Renamed", L"Value0", 0}, Entry(2), Entry(3)},
                  {L"numCustomInfo()", L"deleteCustomSummaryInfo(1)", L"setCustomSummaryInfo(0, Renamed, Value0)",
                   L"setCustomSummaryInfo(1, Name2, Value2)", L"setCustomSummaryInfo(2, Name3, Value3)"},
                  {{L"Renamed", L"Value0", 0}, Entry(2), Entry(3)}},
        MergeCase{"two rows added to three",
                  3,
                  {Entry(0), Entry(1), Entry(2), {L"Added", L"first"}, {L"Later", L"second"}},
                  {L"numCustomInfo()", L"setCustomSummaryInfo(0, Name0, Value0)",
                   L"setCustomSummaryInfo(1, Name1, Value1)", L"setCustomSummaryInfo(2, Name2, Value2)",
                   L"addCustomSummaryInfo(Added, first)", L"addCustomSummaryInfo(Later, second)"},
                  {Entry(0), Entry(1), Entry(2), {L"Added", L"first"}, {L"Later", L"second"}}},
        MergeCase{"a row deleted and one added",
                  3,
                  {Entry(0), Entry(2), {L"Added", L"new"}},
                  {L"numCustomInfo()", L"deleteCustomSummaryInfo(1)", L"setCustomSummaryInfo(0, Name0, Value0)",
                   L"setCustomSummaryInfo(1, Name2, Value2)", L"addCustomSummaryInfo(Added, new)"},
                  {Entry(0), Entry(2), {L"Added", L"new"}}},
        MergeCase{"an empty row of an entry is written, an added one is not",
                  2,
                  {{L"", L"", 0}, Entry(1), {L"", L""}, {L"OnlyName", L""}, {L"", L"only value"}},
                  {L"numCustomInfo()", L"setCustomSummaryInfo(0, , )", L"setCustomSummaryInfo(1, Name1, Value1)",
                   L"addCustomSummaryInfo(OnlyName, )", L"addCustomSummaryInfo(, only value)"},
                  {{L"", L"", 0}, Entry(1), {L"OnlyName", L""}, {L"", L"only value"}}},
        MergeCase{"a row naming an entry already taken or not there counts as added",
                  2,
                  {Entry(0), {L"Twice", L"again", 0}, {L"Beyond", L"7", 7}},
                  {L"numCustomInfo()", L"deleteCustomSummaryInfo(1)", L"setCustomSummaryInfo(0, Name0, Value0)",
                   L"addCustomSummaryInfo(Twice, again)", L"addCustomSummaryInfo(Beyond, 7)"},
                  {Entry(0), {L"Twice", L"again"}, {L"Beyond", L"7"}}},
        MergeCase{"no entries and no rows", 0, {}, {L"numCustomInfo()"}, {}}));

TEST_F(PropertiesApplyTest, ApplyWritesTheSummaryTextsAsTheyStandAndTheHyperlinkBaseIntoTheDrawing) {
    korvex::Drawing& drawing = DrawingWithEntries(1);
    korvex::SummaryData summary = drawing.data().summary;
    summary.title = L"Old title";
    summary.comments = L"Old comments";
    drawing.setSummary(summary);
    KxDbDatabaseSummaryInfo* raw = nullptr;
    ASSERT_EQ(Kx::eOk, kxdbGetSummaryInfo(&drawing, raw));
    const Kx::SummaryInfoPtr info(raw);
    korvex::journal::start();

    TableRows rows({Entry(0)});
    vorlik::ApplyProperties(*info, {L" Title ", L"Subject", L"Author", L"Keywords", L"", L"https://example.org/"},
                            rows);

    const std::wstring db = drawing.journalName();
    EXPECT_THAT(
        korvex::journal::entries(),
        ElementsAre(L"setTitle( Title )", L"setSubject(Subject)", L"setAuthor(Author)", L"setKeywords(Keywords)",
                    L"setComments()", L"database()", L"setHyperlinkBase(" + db + L", https://example.org/)",
                    L"numCustomInfo()", L"setCustomSummaryInfo(0, Name0, Value0)"));
    // The hyperlink base is the drawing's at once; the texts only once committed.
    EXPECT_EQ(L"https://example.org/", drawing.data().hyperlinkBase);
    EXPECT_EQ(L"Old title", drawing.data().summary.title);
    ASSERT_EQ(Kx::eOk, kxdbPutSummaryInfo(info.get(), &drawing));
    EXPECT_EQ(L" Title ", drawing.data().summary.title);
    EXPECT_EQ(L"", drawing.data().summary.comments);
}

}  // namespace
