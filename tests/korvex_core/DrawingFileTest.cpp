// The drawing file: what it keeps, and what it refuses without touching the file.
#include <windows.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>
#include "korvex/core/Documents.h"
#include "korvex/core/DrawingFile.h"
#include "korvex/core/FilePaths.h"
#include "korvex/core/FileHandle.h"
#include "korvex/core/SystemMessage.h"
#include "korvex/core/Utf8.h"
#include "tests/support/HostTest.h"
#include "tests/support/TempFolder.h"

namespace {

using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;
namespace drawing_file = korvex::drawing_file;

class DrawingFileTest : public kxtest::HostTest {
protected:
    kxtest::TempFolder m_folder;
};

korvex::DrawingData everyField() {
    korvex::DrawingData data;
    data.summary = {L"Title",
                    L"Subject",
                    L"Author",
                    L"Keywords",
                    L"Comments\r\nsecond line",
                    L"lastsaver",
                    L"R7",
                    {{L"Client", L"Ünïcødé \u6771\u4eac", {}}, {L"", L"empty name", {}}, {L"Empty value", L"", {}}}};
    data.hyperlinkBase = L"https://example.org/a b/";
    data.created = KxDbDate::fromCalendar(2, 29, 2024, 23, 59, 59, 999);
    data.updated = KxDbDate::fromCalendar(1, 1, 2025, 0, 0, 0, 1);
    data.editingMilliseconds = 3 * 86'400'000LL + 17;
    data.savedBy = {L"Tessaline Draft 7", L"Tessaline"};
    return data;
}

TEST_F(DrawingFileTest, EveryFieldSurvivesWritingAndReading) {
    const std::wstring file = m_folder.file(L"all.dwg");
    ASSERT_TRUE(drawing_file::write(file, everyField()));
    const drawing_file::ReadResult read = drawing_file::read(file);
    ASSERT_TRUE(read.outcome) << korvex::toUtf8(read.outcome.message);
    EXPECT_EQ(read.data, everyField());
    EXPECT_THAT(kxtest::readBytes(file), HasSubstr("\"created\": \"2024-02-29T23:59:59.999\""));
}

TEST_F(DrawingFileTest, UnknownMembersAreKeptOnSave) {
    const std::wstring file = m_folder.file(L"other.dwg");
    kxtest::writeBytes(file, kxtest::readBytes(kxtest::samplePath(L"other-software.dwg")));
    ASSERT_TRUE(korvex::Documents::instance().open(file));
    korvex::Drawing& drawing = *korvex::Documents::instance().working();
    korvex::SummaryData summary = drawing.data().summary;
    summary.custom[0].value = L"Varga and Partners";
    drawing.setSummary(summary);
    ASSERT_TRUE(korvex::Documents::instance().save(drawing));

    const Json before = Json::parse(kxtest::readBytes(kxtest::samplePath(L"other-software.dwg")));
    const Json after = Json::parse(kxtest::readBytes(file));
    EXPECT_EQ(after["tessalineLayerState"], before["tessalineLayerState"]);
    EXPECT_EQ(after["custom"][0]["exportedBy"], "Tessaline Draft 7");
    EXPECT_EQ(after["custom"][0]["value"], "Varga and Partners");
}

// A drawing of that name in folders below folder, made so that its full path is length long.
std::wstring pathOfLength(const std::wstring& folder, std::size_t length, const std::wstring& name) {
    std::wstring path = folder;
    while (path.size() + name.size() < length) {
        // A folder's name and its backslash; never leaving room for a folder of no name.
        const std::size_t room = length - path.size() - name.size();
        path += std::wstring(room <= 201 ? room - 1 : std::min<std::size_t>(200, room - 3), L'f') + L"\\";
        CreateDirectoryW(korvex::longPathForm(path).c_str(), nullptr);
    }
    return path + name;
}

std::set<std::wstring> namesIn(const std::wstring& folder) {
    std::wistringstream listed(kxtest::listFolder(folder));
    return {std::istream_iterator<std::wstring, wchar_t>(listed), std::istream_iterator<std::wstring, wchar_t>()};
}

void saveWithNewTitle(const std::wstring& file) {
    ASSERT_TRUE(korvex::Documents::instance().open(file));
    korvex::Drawing& drawing = *korvex::Documents::instance().working();
    korvex::SummaryData summary = drawing.data().summary;
    summary.title = L"Saved again";
    drawing.setSummary(summary);
    ASSERT_TRUE(korvex::Documents::instance().save(drawing));
}

TEST_F(DrawingFileTest, ADrawingOfAnyPathLengthIsSavedAndItsLeftoverRemoved) {
    const struct {
        std::size_t length;
        std::wstring name;
    } cases[] = {{326, L"plan.dwg"}, {1000, L"plan.dwg"}, {400, std::wstring(246, L'n') + L".dwg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::wstring file = pathOfLength(m_folder.path(), c.length, c.name);
        ASSERT_EQ(file.size(), c.length);
        const std::wstring folder = file.substr(0, file.size() - c.name.size());
        kxtest::writeBytes(file, kxtest::readBytes(kxtest::samplePath(L"site-plan.dwg")));
        kxtest::writeBytes(folder + drawing_file::temporaryPrefix(file) + L"0123abcd.tmp", "cut short");

        saveWithNewTitle(file);
        const drawing_file::ReadResult read = drawing_file::read(file);
        ASSERT_TRUE(read.outcome) << korvex::toUtf8(read.outcome.message);
        EXPECT_EQ(read.data.summary.title, L"Saved again");
        EXPECT_EQ(kxtest::listFolder(folder), c.name);
        korvex::Documents::instance().close(*korvex::Documents::instance().working());
    }
}

TEST_F(DrawingFileTest, ASaveRemovesOnlyTheTemporaryFilesThatEarlierSavesOfItsDrawingLeft) {
    const std::wstring file = m_folder.file(L"plan.dwg");
    kxtest::writeBytes(file, kxtest::readBytes(kxtest::samplePath(L"site-plan.dwg")));
    for (const wchar_t* ours : {L"~plan.dwg.kx0123abcd.tmp", L"~plan.dwg.kxffffffff.tmp"}) {
        kxtest::writeBytes(m_folder.file(ours), "cut short");
    }
    const std::set<std::wstring> kept = {L"plan.dwg",
                                         L"~plan.dwg.kx0123abcg.tmp",
                                         L"~plan.dwg.kx0123abc.tmp",
                                         L"~plan.dwg.kx0123abcde.tmp",
                                         L"~plan.dwg.kx0123abcd.tmp.bak",
                                         L"~site.dwg.kx0123abcd.tmp",
                                         L"plan.dwg.kx0123abcd.tmp",
                                         L"~plan.dwg.kx89abcdef.tmp"};
    for (const std::wstring& name : kept) {
        if (name != L"plan.dwg") {
            kxtest::writeBytes(m_folder.file(name), "not ours, or in use");
        }
    }
    // Another save that is still writing its temporary file.
    const korvex::FileHandle inUse(CreateFileW(m_folder.file(L"~plan.dwg.kx89abcdef.tmp").c_str(), GENERIC_WRITE, 0,
                                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(inUse.valid());

    saveWithNewTitle(file);
    EXPECT_EQ(namesIn(m_folder.path()), kept);
}

TEST_F(DrawingFileTest, AByteOrderMarkIsAccepted) {
    const drawing_file::ReadResult read =
        korvex::drawing_format::parse("\xEF\xBB\xBF{\"format\": \"korvex-drawing\", \"version\": 1}");
    EXPECT_TRUE(read.outcome) << korvex::toUtf8(read.outcome.message);
}

TEST_F(DrawingFileTest, AnUnreadableOrMalformedFileIsRefusedAndLeftAsItWas) {
    const struct {
        const char* what;
        std::string bytes;
        const wchar_t* reason;
    } cases[] = {
        {"empty", "", L"not valid UTF-8 JSON"},
        {"not JSON", "DWG binary \x01\x02", L"not valid UTF-8 JSON"},
        {"cut short", R"({"format": "korvex-drawing", "version": 1, "title": "Pl)", L"not valid UTF-8 JSON"},
        {"invalid UTF-8", "{\"format\": \"korvex-drawing\", \"version\": 1, \"title\": \"\xC3\x28\"}",
         L"not valid UTF-8 JSON"},
        {"a list", R"([1, 2])", L"not a JSON object"},
        {"another format", R"({"format": "sketch", "version": 1})", L"not a Korvex drawing"},
        {"no version", R"({"format": "korvex-drawing"})", L"\"version\" is not a positive whole number"},
        {"version text", R"({"format": "korvex-drawing", "version": "1"})", L"\"version\" is not a positive"},
        {"newer version", R"({"format": "korvex-drawing", "version": 2})",
         L"version 2, newer than this host reads (1)"},
        {"title a number", R"({"format": "korvex-drawing", "version": 1, "title": 5})", L"\"title\" is not a text"},
        {"custom not a list", R"({"format": "korvex-drawing", "version": 1, "custom": {}})",
         L"\"custom\" is not a list"},
        {"custom entry without value", R"({"format": "korvex-drawing", "version": 1, "custom": [{"name": "a"}]})",
         L"custom entry 1 does not have a name and a value"},
        {"custom value a number",
         R"({"format": "korvex-drawing", "version": 1, "custom": [{"name": "a", "value": "b"}, {"name": "c", "value": 1}]})",
         L"custom entry 2's value is not a text"},
        {"no such day", R"({"format": "korvex-drawing", "version": 1, "created": "2023-02-29T10:00:00.000"})",
         L"\"created\" is not a date"},
        {"date without time", R"({"format": "korvex-drawing", "version": 1, "updated": "2023-02-20"})",
         L"\"updated\" is not a date"},
        {"negative editing time", R"({"format": "korvex-drawing", "version": 1, "editingTime": -5})",
         L"\"editingTime\" is not a whole number"},
        {"editing time longer than a date holds",
         R"({"format": "korvex-drawing", "version": 1, "editingTime": 9223372036854775807})",
         L"\"editingTime\" is not a whole number"},
        {"a NUL byte after the object", R"({"format": "korvex-drawing", "version": 1})" + std::string(1, '\0') + "{}",
         L"a NUL byte after the end of the document"},
        {"a second byte-order mark", "\xEF\xBB\xBF\xEF\xBB\xBF{\"format\": \"korvex-drawing\", \"version\": 1}",
         L"expected a value, found a byte-order mark"},
        {"a second object", R"({"format": "korvex-drawing", "version": 1} {})", L"'{' after the end of the document"},
        {"nested without end",
         R"({"format": "korvex-drawing", "version": 1, "x": )" + std::string(100'000, '[') + std::string(100'000, ']') +
             "}",
         L"nested deeper than 256 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring file = m_folder.file(L"bad.dwg");
        kxtest::writeBytes(file, c.bytes);
        const korvex::Outcome opened = korvex::Documents::instance().open(file);
        EXPECT_FALSE(opened.ok);
        EXPECT_THAT(opened.message, HasSubstr(file));
        EXPECT_THAT(opened.message, HasSubstr(c.reason));
        EXPECT_TRUE(korvex::Documents::instance().list().empty());
        EXPECT_EQ(kxtest::readBytes(file), c.bytes);
        EXPECT_EQ(kxtest::listFolder(m_folder.path()), L"bad.dwg");
    }
}

TEST_F(DrawingFileTest, AMissingFileIsRefusedWithTheSystemsReason) {
    const korvex::Outcome opened = korvex::Documents::instance().open(m_folder.file(L"missing.dwg"));
    EXPECT_FALSE(opened.ok);
    EXPECT_THAT(opened.message, HasSubstr(L"missing.dwg"));
    EXPECT_FALSE(kxtest::fileExists(m_folder.file(L"missing.dwg")));
}

// A file operation that the system refuses gives the system's reason, its words about the
// drawing's own path (not the temporary file beside it, nor the path's long form).
TEST_F(DrawingFileTest, AFailedReadOrWriteGivesTheSystemsReasonAboutTheDrawing) {
    const std::wstring held = m_folder.file(L"held.dwg");
    kxtest::writeBytes(held, kxtest::readBytes(kxtest::samplePath(L"site-plan.dwg")));
    const korvex::FileHandle holder(
        CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(holder.valid());
    const std::wstring missing = m_folder.file(L"missing.dwg");
    const std::wstring inNoFolder = m_folder.file(L"no folder\\plan.dwg");
    const struct {
        const char* what;
        std::wstring path;
        bool write;
        std::vector<DWORD> errors;  // systems differ in how they refuse replacing a held file
    } cases[] = {
        {"reading a missing file", missing, false, {ERROR_FILE_NOT_FOUND}},
        {"reading in a missing folder", inNoFolder, false, {ERROR_PATH_NOT_FOUND}},
        {"reading a file another program holds", held, false, {ERROR_SHARING_VIOLATION}},
        {"writing into a missing folder", inNoFolder, true, {ERROR_PATH_NOT_FOUND}},
        {"writing over a file another program holds", held, true, {ERROR_SHARING_VIOLATION, ERROR_ACCESS_DENIED}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const korvex::Outcome outcome =
            c.write ? drawing_file::write(c.path, everyField()) : drawing_file::read(c.path).outcome;
        EXPECT_FALSE(outcome.ok);
        std::vector<std::wstring> reasons;
        for (const DWORD error : c.errors) {
            reasons.push_back(korvex::systemMessage(error, c.path));
        }
        EXPECT_THAT(outcome.message, ::testing::AnyOfArray(reasons));
    }
    EXPECT_EQ(kxtest::listFolder(m_folder.path()), L"held.dwg");
}

}  // namespace
