// Drawings opened, saved and closed by the host: dates, editing time, the maker's flag, the
// working drawing and what each save tells the reactors.
#include <windows.h>
#include <gmock/gmock.h>
#include "host/KxDbHostApplicationServices.h"
#include "korvex/core/Documents.h"
#include "korvex/core/DrawingFile.h"
#include "korvex/core/Editor.h"
#include "korvex/core/HostSeams.h"
#include "korvex/core/Utf8.h"
#include "tests/korvex_core/RecordingReactor.h"
#include "tests/support/HostTest.h"
#include "tests/support/HostTexts.h"
#include "tests/support/TempFolder.h"

namespace {

using kxtest::RecordingReactor;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kDay = 86'400'000;

class DocumentsTest : public kxtest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        korvex::seams::freezeClock(KxDbDate::fromCalendar(5, 17, 2025, 9, 30, 0, 0));
    }
    static korvex::Documents& documents() { return korvex::Documents::instance(); }
    kxtest::TempFolder m_folder;
};

TEST_F(DocumentsTest, ANewDrawingIsCreatedNowBySoftwareOfTheMaker) {
    korvex::Drawing& drawing = documents().newDrawing();
    const KxDbDate start = KxDbDate::fromCalendar(5, 17, 2025, 9, 30, 0, 0);
    EXPECT_EQ(documents().working(), &drawing);
    EXPECT_EQ(drawing.tdcreate(), start);
    EXPECT_EQ(drawing.tdupdate(), start);
    EXPECT_EQ(drawing.tdindwg().totalMilliseconds(), 0);
    EXPECT_TRUE(drawing.dwgFileWasSavedByMirelanSoftware());
    EXPECT_TRUE(drawing.path().empty());
    EXPECT_THAT(drawing.fileName(), StartsWith(L"Drawing"));
    EXPECT_THAT(kxtest::readVariable(L"DWGNAME").text, drawing.fileName());
}

TEST_F(DocumentsTest, SavesStampTheUpdateDateAndAddTheEditingTimeSinceOpenOrLastSave) {
    const std::wstring file = m_folder.file(L"plan.dwg");
    korvex::Drawing& drawing = documents().newDrawing();
    const KxDbDate created = drawing.tdcreate();
    korvex::seams::advanceClock(90 * kMinute);
    EXPECT_EQ(drawing.tdindwg().totalMilliseconds(), 90 * kMinute) << "the time open so far counts";
    ASSERT_TRUE(documents().saveAs(drawing, file));
    EXPECT_EQ(drawing.tdupdate(), KxDbDate::fromCalendar(5, 17, 2025, 11, 0, 0, 0));
    korvex::seams::advanceClock(30 * kMinute);
    ASSERT_TRUE(documents().save(drawing));
    korvex::seams::advanceClock(kDay);
    documents().close(drawing);

    ASSERT_TRUE(documents().open(file));
    korvex::Drawing& reopened = *documents().working();
    EXPECT_EQ(reopened.tdcreate(), created);
    EXPECT_EQ(reopened.tdupdate(), KxDbDate::fromCalendar(5, 17, 2025, 11, 30, 0, 0));
    EXPECT_EQ(reopened.tdindwg().totalMilliseconds(), 120 * kMinute) << "time while closed does not count";
}

TEST_F(DocumentsTest, EditingTimesOfADayOrMoreKeepTheirWholeDays) {
    // site-plan.dwg holds 98274000 ms: 1 day, 3 hours, 17 minutes and 54 seconds.
    ASSERT_TRUE(documents().open(kxtest::samplePath(L"site-plan.dwg")));
    const KxDbDate editing = documents().working()->tdindwg();
    EXPECT_EQ(editing.wholeDays(), 1);
    EXPECT_EQ(static_cast<int>(editing.julianFraction() * 1440.0), 3 * 60 + 17);
    korvex::seams::advanceClock(2 * kDay);
    EXPECT_EQ(documents().working()->tdindwg().wholeDays(), 3);
}

TEST_F(DocumentsTest, TheLongestEditingTimeADrawingHoldsStaysReadableAfterASave) {
    const std::int64_t longest = std::int64_t{INT32_MAX} * kDay + kDay - 1;
    const std::wstring file = m_folder.file(L"long.dwg");
    kxtest::writeBytes(file,
                       R"({"format": "korvex-drawing", "version": 1, "editingTime": )" + std::to_string(longest) + "}");
    ASSERT_TRUE(documents().open(file));
    korvex::seams::advanceClock(kDay);
    EXPECT_EQ(documents().working()->tdindwg().totalMilliseconds(), longest);
    ASSERT_TRUE(documents().save(*documents().working()));
    documents().closeAll();
    const korvex::Outcome reopened = documents().open(file);
    ASSERT_TRUE(reopened) << korvex::toUtf8(reopened.message);
    EXPECT_EQ(documents().working()->tdindwg().totalMilliseconds(), longest);
}

TEST_F(DocumentsTest, TheMakersFlagFollowsTheSavingApplication) {
    ASSERT_TRUE(documents().open(kxtest::samplePath(L"other-software.dwg")));
    korvex::Drawing& drawing = *documents().working();
    EXPECT_FALSE(drawing.dwgFileWasSavedByMirelanSoftware());
    EXPECT_EQ(drawing.data().savedBy.name, L"Tessaline Draft 7");
    ASSERT_TRUE(documents().saveAs(drawing, m_folder.file(L"converted.dwg")));
    EXPECT_TRUE(drawing.dwgFileWasSavedByMirelanSoftware());
    EXPECT_THAT(kxtest::readBytes(m_folder.file(L"converted.dwg")), HasSubstr("\"savedByApplication\": \"Korvex\""));
}

TEST_F(DocumentsTest, TheHyperlinkBaseIsReadWrittenAndSaved) {
    ASSERT_TRUE(documents().open(kxtest::samplePath(L"site-plan.dwg")));
    korvex::Drawing& drawing = *documents().working();
    wchar_t* base = nullptr;
    drawing.getHyperlinkBase(base);
    EXPECT_EQ(kxtest::takeText(base), L"https://projects.example.org/north-wing/");
    EXPECT_EQ(drawing.setHyperlinkBase(nullptr), Kx::eInvalidInput);
    EXPECT_EQ(drawing.setHyperlinkBase(L"\\\\server\\share\\"), Kx::eOk);
    ASSERT_TRUE(documents().saveAs(drawing, m_folder.file(L"linked.dwg")));
    documents().closeAll();
    ASSERT_TRUE(documents().open(m_folder.file(L"linked.dwg")));
    documents().working()->getHyperlinkBase(base);
    EXPECT_EQ(kxtest::takeText(base), L"\\\\server\\share\\");
}

TEST_F(DocumentsTest, TheWorkingDrawingDecidesDwgnameAndDwgprefix) {
    const std::wstring folder = m_folder.path();
    korvex::Drawing& first = documents().newDrawing();
    ASSERT_TRUE(documents().saveAs(first, folder + L"first.dwg"));
    korvex::Drawing& second = documents().newDrawing();
    ASSERT_TRUE(documents().saveAs(second, folder + L"second.dwg"));

    EXPECT_EQ(kxtest::readVariable(L"DWGNAME").text, L"second.dwg");
    EXPECT_EQ(kxtest::readVariable(L"DWGPREFIX").text, folder);
    documents().makeWorking(first);
    EXPECT_EQ(kxtest::readVariable(L"DWGNAME").text, L"first.dwg");
    EXPECT_EQ(kxdbHostApplicationServices()->workingDatabase(), &first);

    documents().close(first);
    EXPECT_EQ(documents().working(), &second) << "closing the first leaves the next one working";
    documents().close(second);
    EXPECT_EQ(documents().working(), nullptr);
    EXPECT_EQ(kxdbHostApplicationServices()->workingDatabase(), nullptr);
    EXPECT_EQ(kxtest::readVariable(L"DWGNAME").status, RTERROR);
    EXPECT_EQ(kxtest::readVariable(L"DWGPREFIX").status, RTERROR);
}

TEST_F(DocumentsTest, DwgtitledTellsWhetherTheWorkingDrawingHasAFile) {
    EXPECT_EQ(kxtest::readVariable(L"DWGTITLED").status, RTERROR) << "no drawing open";
    korvex::Drawing& saved = documents().newDrawing();
    const kxtest::VariableRead untitled = kxtest::readVariable(L"DWGTITLED");
    EXPECT_EQ(untitled.status, RTNORM);
    EXPECT_EQ(untitled.value.restype, RTSHORT);
    EXPECT_EQ(untitled.value.resval.rint, 0);
    ASSERT_TRUE(documents().saveAs(saved, m_folder.file(L"titled.dwg")));
    EXPECT_EQ(kxtest::readVariable(L"DWGTITLED").value.resval.rint, 1);
    documents().newDrawing();
    EXPECT_EQ(kxtest::readVariable(L"DWGTITLED").value.resval.rint, 0);
    ASSERT_TRUE(documents().open(kxtest::samplePath(L"site-plan.dwg")));
    EXPECT_EQ(kxtest::readVariable(L"DWGTITLED").value.resval.rint, 1);
}

TEST_F(DocumentsTest, ANewDrawingLivesInTheCurrentFolder) {
    documents().newDrawing();
    wchar_t current[MAX_PATH];
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, current);
    std::wstring expected(current, length);
    if (expected.back() != L'\\') {
        expected += L'\\';
    }
    EXPECT_EQ(kxtest::readVariable(L"DWGPREFIX").text, expected);
}

TEST_F(DocumentsTest, OpeningAnOpenFileAgainSwitchesToIt) {
    const std::wstring sample = kxtest::samplePath(L"site-plan.dwg");
    ASSERT_TRUE(documents().open(sample));
    korvex::Drawing* opened = documents().working();
    documents().newDrawing();
    const korvex::Outcome again = documents().open(sample);
    EXPECT_TRUE(again.ok);
    EXPECT_THAT(again.message, HasSubstr(L"already open"));
    EXPECT_EQ(documents().working(), opened);
    EXPECT_EQ(documents().list().size(), 2u);
}

TEST_F(DocumentsTest, EverySaveToldToTheReactorsInOrder) {
    RecordingReactor reactor;
    korvex::Editor::instance().addReactor(&reactor);
    korvex::Drawing& drawing = documents().newDrawing();
    const std::wstring db = drawing.journalName();
    const std::wstring good = m_folder.file(L"a.dwg");
    const std::wstring bad = m_folder.file(L"no such folder\\a.dwg");
    EXPECT_FALSE(documents().save(drawing)) << "a drawing without a file needs SAVEAS";
    EXPECT_TRUE(documents().saveAs(drawing, good));
    const korvex::Outcome failed = documents().saveAs(drawing, bad);
    EXPECT_FALSE(failed.ok);
    EXPECT_THAT(failed.message, HasSubstr(bad));
    EXPECT_EQ(drawing.path(), good) << "a failed save leaves the drawing's file as it was";
    documents().close(drawing);
    korvex::Editor::instance().removeReactor(&reactor);
    EXPECT_THAT(reactor.events, ElementsAre(L"constructed " + db, L"beginSave " + db + L" " + good,
                                            L"saveComplete " + db + L" " + good, L"beginSave " + db + L" " + bad,
                                            L"abortSave " + db, L"beginClose " + db, L"destroyed " + db));
}

TEST_F(DocumentsTest, ASaveReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    const std::wstring file = m_folder.file(L"plan.dwg");
    korvex::Drawing& drawing = documents().newDrawing();
    ASSERT_TRUE(documents().saveAs(drawing, file));
    const std::string first = kxtest::readBytes(file);
    static_cast<void>(drawing.setHyperlinkBase(L"changed"));
    ASSERT_TRUE(documents().save(drawing));
    EXPECT_NE(kxtest::readBytes(file), first);
    EXPECT_EQ(kxtest::listFolder(m_folder.path()), L"plan.dwg");

    // A file that cannot be replaced keeps its old contents, and no temporary file stays.
    const std::string before = kxtest::readBytes(file);
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
    static_cast<void>(drawing.setHyperlinkBase(L"changed again"));
    EXPECT_FALSE(documents().save(drawing));
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(kxtest::readBytes(file), before);
    EXPECT_EQ(kxtest::listFolder(m_folder.path()), L"plan.dwg");
}

TEST_F(DocumentsTest, AFileOfAnotherOpenDrawingIsNotSavedOver) {
    korvex::Drawing& first = documents().newDrawing();
    ASSERT_TRUE(documents().saveAs(first, m_folder.file(L"a.dwg")));
    korvex::Drawing& second = documents().newDrawing();
    EXPECT_FALSE(documents().saveAs(second, m_folder.file(L"A.DWG")));
}

}  // namespace
