// What the properties dialog shows, taken from the real host: the sample drawings for the
// summary, statistics and custom rows, file-facts records made here for the General page.
// The fixture fails every test that leaves a host text or object unreleased.
#include "values/PropertiesSnapshot.h"

#include <gmock/gmock.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "framework/StringResource.h"
#include "host/KxOwnership.h"
#include "korvex/core/Documents.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/HostSeams.h"
#include "korvex/core/OwnershipAccount.h"
#include "resources/resource.h"
#include "tests/support/HostTest.h"
#include "tests/support/TempFolder.h"
#include "tests/values/CustomRow.h"
#include "values/DateTimeFormat.h"
#include "values/FileSizeText.h"

namespace {

namespace seams = korvex::seams;
using korvex::variables::Value;
using kxtest::CustomRow;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using vorlik::FormatDrawingDate;
using vorlik::FormatFileSize;
using vorlik::FormatFileTime;
using vorlik::GeneralValues;

// Both helpers start the journal after the summary information has been fetched, so that fetch is
// not among the calls a test compares.
class PropertiesSnapshotTest : public kxtest::HostTest {
protected:
    // The sample open as the working drawing, its editing time standing still; its summary
    // information is then taken, and the journal records from there.
    Kx::SummaryInfoPtr openSample(const wchar_t* name) {
        // Done before the drawing is opened, since the tests compare the editing time as exact
        // text, such as 27 hours 17 minutes.
        seams::freezeClock(KxDbDate::fromCalendar(3, 1, 2025, 12, 0, 0, 0));
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // one, hence EXPECT here and in takeInfo.
        EXPECT_TRUE(korvex::Documents::instance().open(kxtest::samplePath(name)));
        return takeInfo();
    }
    Kx::SummaryInfoPtr takeInfo() {
        KxDbDatabaseSummaryInfo* info = nullptr;
        EXPECT_EQ(Kx::eOk, kxdbGetSummaryInfo(korvex::Documents::instance().working(), info));
        korvex::journal::start();
        // The smart pointer takes over the raw pointer, so the information is released when the
        // test's variable goes out of scope.
        return Kx::SummaryInfoPtr(info);
    }
};

// The rows as ForEachCustomRow hands them over, each checked to be the host's live texts
// while it is handed over: they are released only after.
std::vector<CustomRow> takeRows(const KxDbDatabaseSummaryInfo& info) {
    // Runs ForEachCustomRow with a callback that asks the ownership account about both texts
    // before storing the row.
    std::vector<CustomRow> rows;
    vorlik::ForEachCustomRow(info, [&](const wchar_t* name, const wchar_t* value) {
        for (const wchar_t* text : {name, value}) {
            const korvex::ownership::TextState state = korvex::ownership::stateOf(text);
            EXPECT_TRUE(state.known) << "not the host's text: " << testing::PrintToString(std::wstring(text));
            // A count above zero would mean that the text was released before the callback had
            // finished with it.
            EXPECT_EQ(state.releases, 0);
        }
        // Stored inside the callback, because the host's texts are released once it is over.
        rows.push_back({name, value});
    });
    return rows;
}

// A record whose every field is set, so that a field read when it must not be shows.
WIN32_FIND_DATAW FullRecord(const wchar_t* fileName, const wchar_t* shortName) {
    // The byte fill also reaches fields that are not set below. It leaves the name arrays without
    // a terminator, so both names must be copied with a function that writes one.
    WIN32_FIND_DATAW record;
    std::memset(&record, 0x5A, sizeof record);
    wcsncpy_s(record.cFileName, fileName, _TRUNCATE);
    wcsncpy_s(record.cAlternateFileName, shortName, _TRUNCATE);
    // The low half comes first in a FILETIME. The high halves differ as well, so the three times
    // lie far apart and a mix-up of fields shows in the formatted text.
    record.ftCreationTime = {0x10000000, 0x01D9C000};
    record.ftLastWriteTime = {0x20000000, 0x01DA8000};
    record.ftLastAccessTime = {0x30000000, 0x01DB4000};
    record.dwFileAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY;
    // The high part counts units of 4294967296 bytes: 4294967296 + 705032704 = 5000000000. Code
    // that read just the low part would show about 705 million bytes.
    record.nFileSizeHigh = 1;
    record.nFileSizeLow = 705032704;
    return record;
}

// A DWGNAME value and the caption expected for it when the record has no file name.
struct MissingCase {
    const wchar_t* drawingName;
    const wchar_t* caption;
};

void PrintTo(const MissingCase& c, std::ostream* out) {
    *out << "DWGNAME of " << std::wcslen(c.drawingName) << " characters";
}

class MissingFile : public PropertiesSnapshotTest, public testing::WithParamInterface<MissingCase> {};

// Only the name is read: the folder and every field of the record but its empty file name
// carry nothing for a file that is not there.
TEST_P(MissingFile, ShowsTheDrawingNameWithoutItsExtensionAndNothingElse) {
    seams::forceVariable(L"DWGNAME", Value::ofText(GetParam().drawingName));
    seams::forceVariable(L"DWGPREFIX", Value::ofText(L"C:\\Drawings\\"));
    // The empty long name is what marks the file as missing; the short name is filled so that
    // showing it would fail the test.
    WIN32_FIND_DATAW record = FullRecord(L"", L"PLAN~1.DWG");
    korvex::journal::start();

    // Apart from the caption the fields keep their defaults, so a value taken from the filled
    // record breaks the comparison.
    GeneralValues expected;
    expected.caption = GetParam().caption;
    EXPECT_EQ(expected, vorlik::TakeGeneralValues(record));
    // DWGPREFIX has a value too, but a read of it would add a journal entry and fail here. The
    // name's text must be released exactly once.
    EXPECT_THAT(korvex::journal::entries(),
                ElementsAre(L"kxedGetVar(DWGNAME)", std::wstring(L"korx_free(") + GetParam().drawingName + L")"));
}

// The last four characters are dropped whatever they are: Drawing1.dwg has 12 and keeps 8, while
// abcd has no dot and still becomes empty. The three characters of abc are fewer than four and
// also give an empty name, leaving the blank before Properties.
INSTANTIATE_TEST_SUITE_P(Names, MissingFile,
                         testing::Values(MissingCase{L"Drawing1.dwg", L"Drawing1 Properties"},
                                         MissingCase{L"a.dwg", L"a Properties"}, MissingCase{L"abcd", L" Properties"},
                                         MissingCase{L"abc", L" Properties"}));

TEST_F(PropertiesSnapshotTest, AFoundFileShowsItsFactsAndItsWholeSize) {
    seams::forceVariable(L"DWGNAME", Value::ofText(L"Plan.dwg"));
    seams::forceVariable(L"DWGPREFIX", Value::ofText(L"C:\\Drawings\\"));
    const WIN32_FIND_DATAW record = FullRecord(L"Plan.dwg", L"PLAN~1.DWG");
    korvex::journal::start();

    GeneralValues expected;
    // For a file that was found the caption keeps the extension, unlike the missing-file cases.
    expected.caption = L"Plan.dwg Properties";
    expected.fileType = L"DWG drawing";
    expected.fileName = L"Plan.dwg";
    expected.location = L"C:\\Drawings\\";
    // This is the size made up of both halves of the record, in bytes.
    expected.size = FormatFileSize(5000000000u);
    expected.msDosName = L"PLAN~1.DWG";
    // The expected times go through the same formatter as the values, so this checks which field
    // lands where, not how a time is written.
    expected.created = FormatFileTime(record.ftCreationTime);
    expected.modified = FormatFileTime(record.ftLastWriteTime);
    expected.accessed = FormatFileTime(record.ftLastAccessTime);
    expected.readOnly = 1;
    expected.archive = 1;
    EXPECT_EQ(expected, vorlik::TakeGeneralValues(record));
    // Guards the comparison above: if two times were formatted alike, swapping them would go
    // unnoticed.
    EXPECT_NE(expected.created, expected.modified);
    EXPECT_NE(expected.modified, expected.accessed);
    // Each variable's text is released before the next variable is read.
    EXPECT_THAT(korvex::journal::entries(), ElementsAre(L"kxedGetVar(DWGNAME)", L"korx_free(Plan.dwg)",
                                                        L"kxedGetVar(DWGPREFIX)", L"korx_free(C:\\Drawings\\)"));
}

// The file name shown is the host's; the record's long name stands in for a missing short one.
TEST_F(PropertiesSnapshotTest, WithoutAShortNameTheFilesOwnNameIsShown) {
    // The two spellings differ in their first letter, which tells the host's name from the
    // record's.
    seams::forceVariable(L"DWGNAME", Value::ofText(L"plan.dwg"));
    const GeneralValues values = vorlik::TakeGeneralValues(FullRecord(L"Plan.dwg", L""));
    EXPECT_EQ(L"plan.dwg", values.fileName);
    EXPECT_EQ(L"Plan.dwg", values.msDosName);
}

// The expected values are check box states, 0 or 1, not the masked bits: archive is bit 0x20 but
// shows as 1.
struct AttributeCase {
    DWORD attributes;
    int readOnly, hidden, system, archive;
};

void PrintTo(const AttributeCase& c, std::ostream* out) {
    *out << "attributes 0x" << std::hex << c.attributes;
}

class Attributes : public PropertiesSnapshotTest, public testing::WithParamInterface<AttributeCase> {};

TEST_P(Attributes, EachCheckBoxIsItsOwnBit) {
    const AttributeCase& c = GetParam();
    seams::forceVariable(L"DWGNAME", Value::ofText(L"Plan.dwg"));
    WIN32_FIND_DATAW record = FullRecord(L"Plan.dwg", L"");
    // Replaces the attributes that FullRecord set, so the case alone decides the boxes.
    record.dwFileAttributes = c.attributes;
    const GeneralValues values = vorlik::TakeGeneralValues(record);
    EXPECT_EQ(c.readOnly, values.readOnly);
    EXPECT_EQ(c.hidden, values.hidden);
    EXPECT_EQ(c.system, values.system);
    EXPECT_EQ(c.archive, values.archive);
}

// Read-only is 0x01, hidden 0x02, system 0x04 and archive 0x20. So 0x21 ticks the first and last,
// 0x06 the middle two, and 0x27 all four. 0xFFFFFFD8 has every bit except those four, and must
// tick nothing.
INSTANTIATE_TEST_SUITE_P(Bits, Attributes,
                         testing::Values(AttributeCase{0x21, 1, 0, 0, 1}, AttributeCase{0x06, 0, 1, 1, 0},
                                         AttributeCase{0x80, 0, 0, 0, 0}, AttributeCase{0x27, 1, 1, 1, 1},
                                         AttributeCase{0xFFFFFFD8, 0, 0, 0, 0}));

TEST_F(PropertiesSnapshotTest, StatisticsOfADrawingTheHostSavedCarryNoNotice) {
    const Kx::SummaryInfoPtr info = openSample(L"site-plan.dwg");
    const vorlik::StatisticsValues values = vorlik::TakeStatisticsValues(*info);
    // The calendar arguments are month, day, year and then the time down to milliseconds.
    EXPECT_EQ(FormatDrawingDate(KxDbDate::fromCalendar(3, 14, 2023, 9, 26, 53, 589)), values.created);
    EXPECT_EQ(FormatDrawingDate(KxDbDate::fromCalendar(11, 2, 2024, 16, 45, 10, 0)), values.modified);
    EXPECT_EQ(L"rokafor", values.lastSavedBy);
    EXPECT_EQ(L"7", values.revisionNumber);
    EXPECT_EQ(L"27 hours 17 minutes", values.editingTime);
    EXPECT_EQ(L"", values.notice);
    const std::wstring db = korvex::Documents::instance().working()->journalName();
    // The two texts are released differently: the last saver's name with korx_free, the revision
    // number with free. The journal tells the two apart, so using the wrong one fails here. The
    // question of which software saved the file comes last and decides the notice.
    EXPECT_THAT(korvex::journal::entries(),
                ElementsAre(L"database()", L"tdcreate(" + db + L")", L"getLastSavedBy()", L"korx_free(rokafor)",
                            L"tdupdate(" + db + L")", L"getRevisionNumber()", L"free(7)", L"tdindwg(" + db + L")",
                            L"dwgFileWasSavedByMirelanSoftware(" + db + L")"));
}

TEST_F(PropertiesSnapshotTest, StatisticsOfADrawingOtherSoftwareSavedCarryTheNotice) {
    const Kx::SummaryInfoPtr info = openSample(L"other-software.dwg");
    const vorlik::StatisticsValues values = vorlik::TakeStatisticsValues(*info);
    EXPECT_EQ(L"lvarga", values.lastSavedBy);
    // The revision is handled as text, so a letter passes through unchanged.
    EXPECT_EQ(L"C", values.revisionNumber);
    // Whole hours are shown without a minutes part.
    EXPECT_EQ(L"4 hours", values.editingTime);
    EXPECT_EQ(AfxLoadString(IDS_OTHER_SOFTWARE_NOTICE), values.notice);
    // Without this, a string that failed to load would match an empty notice and the check above
    // would prove nothing.
    EXPECT_NE(L"", values.notice);
}

TEST_F(PropertiesSnapshotTest, SummaryTextsAreTakenInTheirOrderAndEachReleased) {
    const Kx::SummaryInfoPtr info = openSample(L"custom-properties.dwg");
    // In order: title, subject, author, keywords, comments and hyperlink base, the same order as
    // the calls below.
    const vorlik::SummaryTexts expected{L"Office fit-out, level 3",
                                        L"Interior",
                                        L"M. Lindqvist",
                                        L"fit-out; level 3",
                                        L"Custom properties as the title block reads them.",
                                        L"\\\\fileserver\\projects\\fitout\\"};
    EXPECT_EQ(expected, vorlik::TakeSummaryTexts(*info));
    const std::wstring db = korvex::Documents::instance().working()->journalName();
    // Each text is released before the next is fetched. The hyperlink base belongs to the drawing,
    // not to the summary information, so database() has to come before it.
    EXPECT_THAT(korvex::journal::entries(),
                ElementsAre(L"getTitle()", L"free(Office fit-out, level 3)", L"getSubject()", L"free(Interior)",
                            L"getAuthor()", L"free(M. Lindqvist)", L"getKeywords()", L"free(fit-out; level 3)",
                            L"getComments()", L"free(Custom properties as the title block reads them.)", L"database()",
                            L"getHyperlinkBase(" + db + L")", L"free(\\\\fileserver\\projects\\fitout\\)"));
}

TEST_F(PropertiesSnapshotTest, CustomRowsFollowTheEntriesInIndexOrder) {
    const Kx::SummaryInfoPtr info = openSample(L"custom-properties.dwg");
    const std::vector<CustomRow> rows = takeRows(*info);
    // Fatal, because the checks below index up to row 11.
    ASSERT_EQ(12u, rows.size());
    EXPECT_EQ((CustomRow{L"Client", L"Harbour Trust"}), rows[0]);
    // An entry with an empty value still gives a row.
    EXPECT_EQ((CustomRow{L"Approved by", L""}), rows[6]);
    EXPECT_EQ((CustomRow{L"\u5099\u8003", L"\u5929\u4e95\u9ad8 2.7 m"}), rows[11]);
    const std::vector<std::wstring> calls = korvex::journal::entries();
    // One call for the count, then three for each of the 12 entries: a fetch and two releases, 37
    // in all.
    ASSERT_EQ(1u + 12u * 3u, calls.size());
    EXPECT_EQ(L"numCustomInfo()", calls[0]);
    EXPECT_EQ(L"getCustomSummaryInfo(0)", calls[1]);
    // Either of an entry's two texts may be released first.
    EXPECT_THAT(std::vector<std::wstring>(calls.begin() + 2, calls.begin() + 4),
                UnorderedElementsAre(L"free(Client)", L"free(Harbour Trust)"));
    // The fetch of entry i stands at 1 + 3 * i, so entry 11 is at 34.
    EXPECT_EQ(L"getCustomSummaryInfo(11)", calls[34]);
}

TEST_F(PropertiesSnapshotTest, ADrawingWithoutCustomPropertiesGivesNoRows) {
    korvex::Documents::instance().newDrawing();
    const Kx::SummaryInfoPtr info = takeInfo();
    EXPECT_TRUE(takeRows(*info).empty());
    // With a count of zero no entry is fetched, so there is nothing to release.
    EXPECT_THAT(korvex::journal::entries(), ElementsAre(L"numCustomInfo()"));
}

}  // namespace
