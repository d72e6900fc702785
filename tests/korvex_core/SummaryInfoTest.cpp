// Summary information: a copy out, written back only by kxdbPutSummaryInfo; custom entries by
// index; the seams that make either call fail.
#include <gmock/gmock.h>
#include <memory>
#include <source_location>
#include "host/KxDbDatabaseSummaryInfo.h"
#include "korvex/core/Documents.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/HostSeams.h"
#include "tests/support/CallerTrace.h"
#include "tests/support/HostTest.h"
#include "tests/support/HostTexts.h"
#include "tests/support/TempFolder.h"

namespace {

using kxtest::takeKorxText;
using kxtest::takeText;
using ::testing::ElementsAre;

// Runs the summary information calls against a sample drawing that SetUp opens before each test.
// summary() fetches an object through kxdbGetSummaryInfo and hands it to the test in a unique_ptr;
// the test reads or changes that object and compares it with m_drawing->data().summary, where the
// stored state shows. Texts the object hands out through wchar_t* references go through takeText
// or takeKorxText, which turn them into values to compare. One test closes the drawing and does
// not use m_drawing after that.
class SummaryInfoTest : public kxtest::HostTest {
protected:
    // The base fixture comes first, then the drawing. A failed open ends SetUp at the assertion,
    // and googletest then skips the test body, so no test runs with m_drawing still null.
    void SetUp() override {
        HostTest::SetUp();
        ASSERT_TRUE(korvex::Documents::instance().open(kxtest::samplePath(L"custom-properties.dwg")));
        m_drawing = korvex::Documents::instance().working();
    }
    // The default argument is evaluated where summary() is called, so the trace names the calling
    // test's line. A wrong status is reported but does not stop the test; the caller owns whatever
    // object came back.
    std::unique_ptr<KxDbDatabaseSummaryInfo> summary(
        std::source_location caller = std::source_location::current()) const {
        const kxtest::CallerTrace trace(caller);
        KxDbDatabaseSummaryInfo* info = nullptr;
        EXPECT_EQ(kxdbGetSummaryInfo(m_drawing, info), Kx::eOk);
        return std::unique_ptr<KxDbDatabaseSummaryInfo>(info);
    }
    // Lists the names in index order. The value is taken as well, though only the name is kept, so
    // that no text handed out by the getter is left behind.
    static std::vector<std::wstring> customNames(const KxDbDatabaseSummaryInfo& info) {
        std::vector<std::wstring> names;
        for (int i = 0; i < info.numCustomInfo(); ++i) {
            wchar_t* name = nullptr;
            wchar_t* value = nullptr;
            info.getCustomSummaryInfo(i, name, value);
            names.push_back(takeText(name));
            takeText(value);
        }
        return names;
    }
    korvex::Drawing* m_drawing = nullptr;
};

TEST_F(SummaryInfoTest, GettersHandOutTheDrawingsTexts) {
    const auto info = summary();
    using Getter = Kx::ErrorStatus (KxDbDatabaseSummaryInfo::*)(wchar_t*&) const;
    // Getters of one signature share this table. getLastSavedBy stays outside it because its text
    // goes through takeKorxText instead.
    const struct {
        Getter get;
        const wchar_t* expected;
    } fields[] = {
        {&KxDbDatabaseSummaryInfo::getTitle, L"Office fit-out, level 3"},
        {&KxDbDatabaseSummaryInfo::getSubject, L"Interior"},
        {&KxDbDatabaseSummaryInfo::getAuthor, L"M. Lindqvist"},
        {&KxDbDatabaseSummaryInfo::getKeywords, L"fit-out; level 3"},
        {&KxDbDatabaseSummaryInfo::getComments, L"Custom properties as the title block reads them."},
        {&KxDbDatabaseSummaryInfo::getRevisionNumber, L"12"},
    };
    for (const auto& field : fields) {
        wchar_t* text = nullptr;
        // A call binds tighter than .*, so the member access needs its own parentheses before the
        // argument list.
        EXPECT_EQ(((*info).*field.get)(text), Kx::eOk);
        EXPECT_EQ(takeText(text), field.expected);
    }
    wchar_t* lastSavedBy = nullptr;
    info->getLastSavedBy(lastSavedBy);
    EXPECT_EQ(takeKorxText(lastSavedBy), L"mlindqvist");
    EXPECT_EQ(info->database(), m_drawing);
    EXPECT_EQ(info->numCustomInfo(), 12);
    wchar_t* name = nullptr;
    wchar_t* value = nullptr;
    // Indexes count from 0, so 10 is the eleventh of the 12 entries. The escapes keep the expected
    // letters independent of the source file's encoding.
    info->getCustomSummaryInfo(10, name, value);
    EXPECT_EQ(takeText(name), L"Geb\u00e4ude");
    EXPECT_EQ(takeText(value), L"Haus B \u2013 S\u00fcd");
}

TEST_F(SummaryInfoTest, ChangesReachTheDrawingOnlyWhenWrittenBack) {
    const auto info = summary();
    info->setTitle(L"New title");
    // An empty text is a value like any other: it replaces the stored name instead of leaving it
    // alone.
    info->setLastSavedBy(L"");
    EXPECT_EQ(m_drawing->data().summary.title, L"Office fit-out, level 3");
    // Fetched after the setters ran but before the write, so it must still carry the old title,
    // and must keep it once the drawing changes.
    const auto taken = summary();
    EXPECT_EQ(kxdbPutSummaryInfo(info.get(), info->database()), Kx::eOk);
    EXPECT_EQ(m_drawing->data().summary.title, L"New title");
    EXPECT_EQ(m_drawing->data().summary.lastSavedBy, L"");
    wchar_t* title = nullptr;
    taken->getTitle(title);
    EXPECT_EQ(takeText(title), L"Office fit-out, level 3") << "an object taken earlier keeps its copy";
}

// Traces one list through its edits: 12 entries become 13 with Phase at index 12, then deleting
// index 0 moves each later entry down by one. Project number lands at 0, Phase at 11, and the
// replacement at 1 hits what was index 2 at the start.
TEST_F(SummaryInfoTest, CustomEntriesAppendShiftAndReplaceByIndex) {
    const auto info = summary();
    EXPECT_EQ(info->addCustomSummaryInfo(L"Phase", L"3"), Kx::eOk);
    EXPECT_EQ(info->deleteCustomSummaryInfo(0), Kx::eOk);
    EXPECT_EQ(info->setCustomSummaryInfo(1, L"Sheet no.", L"I-302"), Kx::eOk);
    // Valid indexes are now 0 to 11, so 12 is the first one past the end. The refused calls change
    // nothing, as the size and names below confirm.
    EXPECT_EQ(info->deleteCustomSummaryInfo(12), Kx::eOutOfRange);
    EXPECT_EQ(info->deleteCustomSummaryInfo(-1), Kx::eOutOfRange);
    EXPECT_EQ(info->setCustomSummaryInfo(12, L"a", L"b"), Kx::eOutOfRange);
    EXPECT_EQ(info->addCustomSummaryInfo(nullptr, L"b"), Kx::eInvalidInput);
    const std::vector<std::wstring> names = customNames(*info);
    // Asserted rather than expected, because names[11] would read past the end of a shorter
    // vector.
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names[0], L"Project number");
    EXPECT_EQ(names[1], L"Sheet no.");
    EXPECT_EQ(names[11], L"Phase");

    wchar_t* name = nullptr;
    wchar_t* value = nullptr;
    EXPECT_EQ(info->getCustomSummaryInfo(12, name, value), Kx::eOutOfRange);
    EXPECT_EQ(takeText(name), L"") << "a new empty text, also on failure";
    EXPECT_EQ(takeText(value), L"");
}

TEST_F(SummaryInfoTest, WritingBackNeedsAnOpenDrawingAndAnObjectOfTheHost) {
    const auto info = summary();
    int notADrawing = 0;
    EXPECT_EQ(kxdbPutSummaryInfo(info.get(), reinterpret_cast<KxDbDatabase*>(&notADrawing)), Kx::eInvalidInput);
    EXPECT_EQ(kxdbPutSummaryInfo(nullptr, m_drawing), Kx::eInvalidInput);
    // Starts non-null so that the null check below proves the failing call wrote to it. The
    // pointer is not dereferenced.
    KxDbDatabaseSummaryInfo* none = reinterpret_cast<KxDbDatabaseSummaryInfo*>(1);
    EXPECT_EQ(kxdbGetSummaryInfo(nullptr, none), Kx::eInvalidInput);
    EXPECT_EQ(none, nullptr);
    korvex::Documents::instance().close(*m_drawing);
    EXPECT_EQ(kxdbPutSummaryInfo(info.get(), info->database()), Kx::eInvalidInput) << "the drawing was closed";
}

TEST_F(SummaryInfoTest, SeamsMakeTheCallsFail) {
    KxDbDatabaseSummaryInfo* info = reinterpret_cast<KxDbDatabaseSummaryInfo*>(1);
    // The two refusals differ in the output: refuse sets it to null, refuseHandingOut returns an
    // error together with an object.
    korvex::seams::failSummaryInfo(korvex::seams::SummaryInfoFailure::refuse);
    EXPECT_NE(kxdbGetSummaryInfo(m_drawing, info), Kx::eOk);
    EXPECT_EQ(info, nullptr);

    korvex::seams::failSummaryInfo(korvex::seams::SummaryInfoFailure::refuseHandingOut);
    EXPECT_NE(kxdbGetSummaryInfo(m_drawing, info), Kx::eOk);
    ASSERT_NE(info, nullptr);
    // An object handed out with an error status is still the caller's to delete.
    delete info;

    // Must be switched off before summary(), which expects eOk. The commit failure then strikes
    // the write, not the fetch.
    korvex::seams::failSummaryInfo(korvex::seams::SummaryInfoFailure::none);
    korvex::seams::failCommit();
    const auto changed = summary();
    changed->setTitle(L"Not written");
    EXPECT_NE(kxdbPutSummaryInfo(changed.get(), m_drawing), Kx::eOk);
    EXPECT_EQ(m_drawing->data().summary.title, L"Office fit-out, level 3");
}

TEST_F(SummaryInfoTest, TheJournalRecordsCallsWithTheirArguments) {
    korvex::journal::start();
    {
        // The inner scope destroys the object while the journal still runs, so the list below also
        // shows that its destruction adds no entry.
        const auto info = summary();
        info->setLastSavedBy(L"bob");
        kxdbPutSummaryInfo(info.get(), info->database());
    }
    korvex::journal::stop();
    const std::wstring db = m_drawing->journalName();
    // database() comes before kxdbPutSummaryInfo because it is evaluated as an argument of that
    // call.
    EXPECT_THAT(korvex::journal::entries(), ElementsAre(L"kxdbGetSummaryInfo(" + db + L")", L"setLastSavedBy(bob)",
                                                        L"database()", L"kxdbPutSummaryInfo(" + db + L")"));
    korvex::journal::clear();
    EXPECT_TRUE(korvex::journal::entries().empty());
    summary();
    EXPECT_TRUE(korvex::journal::entries().empty()) << "nothing is recorded while the journal is stopped";
}

}  // namespace
