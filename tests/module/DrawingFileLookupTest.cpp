// The lookup of the working drawing's file on the real host: the path it is given, and what
// it finds on disk for saved, never-saved, very large and deeply placed drawings.
#include "module/DrawingFileLookup.h"

#include <gmock/gmock.h>
#include <winioctl.h>

#include <optional>
#include <ostream>
#include <string>

#include "korvex/core/Documents.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/HostSeams.h"
#include "tests/support/HostTest.h"
#include "tests/support/TempFolder.h"

namespace {

namespace seams = korvex::seams;
using korvex::variables::Value;
using testing::ElementsAre;
using DrawingFileLookupTest = kxtest::HostTest;

// folder and name stand in for DWGPREFIX and DWGNAME; path is the expected result, empty where the
// lookup must give none.
struct PathCase {
    const char* what;
    std::optional<short> titled;  // none: DWGTITLED cannot be read
    std::wstring folder;
    std::wstring name;
    std::wstring path;
};

// GoogleTest finds this through the namespace of PathCase and prints a failing parameter by its
// label instead of dumping its bytes.
void PrintTo(const PathCase& c, std::ostream* out) {
    *out << c.what;
}

class LookupPath : public DrawingFileLookupTest, public testing::WithParamInterface<PathCase> {};

TEST_P(LookupPath, IsTheFolderThenTheNameOfADrawingWithAFile) {
    const PathCase& c = GetParam();
    if (c.titled) {
        seams::forceVariable(L"DWGTITLED", Value::ofShort(*c.titled));
    } else {
        // Here the read itself fails, so the path has to follow from the folder and name alone.
        seams::makeUnreadable(L"DWGTITLED");
    }
    seams::forceVariable(L"DWGPREFIX", Value::ofText(c.folder));
    seams::forceVariable(L"DWGNAME", Value::ofText(c.name));
    EXPECT_EQ(c.path, vorlik::DrawingLookupPath()) << c.what;
}

// 3 + 250 + 1 = 254 characters: n.dwg brings the path to 259, the most that fits MAX_PATH with its
// terminating null, and nn.dwg to 260, the first length that needs the long form.
const std::wstring kLongFolder = L"C:\\" + std::wstring(250, L'f') + L"\\";
const std::wstring kLongName = std::wstring(7, L'n') + L".dwg";

// Only a DWGTITLED of 0 rules a drawing out; 2 and an unreadable value act like 1. A folder that
// depends on the current drive or directory gives no path. Past 259 characters the long form is
// expected: forward slashes become backslashes, since Windows does not convert them behind that
// prefix, a share goes under UNC, and a path already prefixed is not prefixed twice.
INSTANTIATE_TEST_SUITE_P(
    Drawings, LookupPath,
    testing::Values(
        PathCase{"saved", 1, L"C:\\Drawings\\", L"Plan.dwg", L"C:\\Drawings\\Plan.dwg"},
        PathCase{"DWGTITLED unreadable", std::nullopt, L"C:\\Drawings\\", L"Plan.dwg", L"C:\\Drawings\\Plan.dwg"},
        PathCase{"DWGTITLED of another value", 2, L"C:\\Drawings\\", L"Plan.dwg", L"C:\\Drawings\\Plan.dwg"},
        PathCase{"never saved", 0, L"C:\\Drawings\\", L"Drawing1.dwg", L""},
        PathCase{"empty folder", 1, L"", L"Plan.dwg", L""},
        PathCase{"empty folder, DWGTITLED unreadable", std::nullopt, L"", L"Plan.dwg", L""},
        PathCase{"relative folder", 1, L"Drawings\\", L"Plan.dwg", L""},
        PathCase{"folder on the current drive", 1, L"\\Drawings\\", L"Plan.dwg", L""},
        PathCase{"folder relative to a drive", 1, L"C:Drawings\\", L"Plan.dwg", L""},
        PathCase{"network share", 1, L"\\\\server\\share\\", L"Plan.dwg", L"\\\\server\\share\\Plan.dwg"},
        PathCase{"259 characters", 1, kLongFolder, L"n.dwg", kLongFolder + L"n.dwg"},
        PathCase{"260 characters", 1, kLongFolder, L"nn.dwg", L"\\\\?\\" + kLongFolder + L"nn.dwg"},
        PathCase{"long with forward slashes", 1, L"C:/" + std::wstring(250, L'f') + L"/", kLongName,
                 L"\\\\?\\" + kLongFolder + kLongName},
        PathCase{"long on a network share", 1, L"\\\\server\\" + std::wstring(250, L's') + L"\\", kLongName,
                 L"\\\\?\\UNC\\server\\" + std::wstring(250, L's') + L"\\" + kLongName},
        PathCase{"long, already in the long form", 1, L"\\\\?\\" + kLongFolder, kLongName,
                 L"\\\\?\\" + kLongFolder + kLongName}));

// The folder is copied before the name is read, as both come in one shared buffer; each text
// the host hands out goes back.
TEST_F(DrawingFileLookupTest, ReadsWhetherTheDrawingHasAFileThenItsFolderThenItsName) {
    korvex::Documents::instance().open(kxtest::samplePath(L"site-plan.dwg"));
    const korvex::Drawing& drawing = *korvex::Documents::instance().working();
    // Started once the drawing is open, so that the entries leave out what opening it read.
    korvex::journal::start();
    EXPECT_EQ(drawing.path(), vorlik::DrawingLookupPath());
    // The match is exact, so an extra read or a second free fails too. DWGTITLED is a short and
    // has no text to give back.
    EXPECT_THAT(korvex::journal::entries(),
                ElementsAre(L"kxedGetVar(DWGTITLED)", L"kxedGetVar(DWGPREFIX)", L"korx_free(" + drawing.folder() + L")",
                            L"kxedGetVar(DWGNAME)", L"korx_free(site-plan.dwg)"));
}

TEST_F(DrawingFileLookupTest, ASavedDrawingsFileIsFound) {
    const kxtest::TempFolder folder;
    korvex::Drawing& drawing = korvex::Documents::instance().newDrawing();
    ASSERT_TRUE(korvex::Documents::instance().saveAs(drawing, folder.file(L"Plan.dwg")));
    WIN32_FIND_DATAW record{};
    vorlik::LookUpDrawingFile(record);
    EXPECT_STREQ(L"Plan.dwg", record.cFileName);
    EXPECT_EQ(kxtest::readBytes(folder.file(L"Plan.dwg")).size(), record.nFileSizeLow);
}

// The host places a new drawing in the current folder under its default name; a file of that
// name lying there is somebody else's.
TEST_F(DrawingFileLookupTest, ANeverSavedDrawingIsNotFoundBesideAFileOfItsDefaultName) {
    const kxtest::TempFolder folder;
    wchar_t previous[MAX_PATH];
    ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, previous), 0u);
    // Must come before newDrawing, which takes its folder from the current one.
    ASSERT_TRUE(SetCurrentDirectoryW(folder.path().c_str()));
    const korvex::Drawing& drawing = korvex::Documents::instance().newDrawing();
    kxtest::writeBytes(folder.file(drawing.fileName()), "{}");

    WIN32_FIND_DATAW record{};
    // A leftover name shows that the lookup clears the field itself; in a zeroed record, doing
    // nothing would pass as well.
    wcscpy_s(record.cFileName, L"stale");
    vorlik::LookUpDrawingFile(record);
    EXPECT_STREQ(L"", record.cFileName);
    // The same drawing and file, now found: this proves the file was within reach and that the
    // empty name above came from DWGTITLED.
    seams::makeUnreadable(L"DWGTITLED");
    vorlik::LookUpDrawingFile(record);
    EXPECT_EQ(drawing.fileName(), std::wstring(record.cFileName)) << "without DWGTITLED the lookup is as written";
    // Has to happen before folder goes out of scope, as Windows does not remove a directory that
    // is current in a process.
    SetCurrentDirectoryW(previous);
}

// Unlike the never-saved case, a full path is formed here and the search on disk is what fails.
TEST_F(DrawingFileLookupTest, AMissingFileIsMarkedByAnEmptyName) {
    const kxtest::TempFolder folder;
    seams::forceVariable(L"DWGTITLED", Value::ofShort(1));
    seams::forceVariable(L"DWGPREFIX", Value::ofText(folder.path()));
    seams::forceVariable(L"DWGNAME", Value::ofText(L"moved.dwg"));
    WIN32_FIND_DATAW record{};
    wcscpy_s(record.cFileName, L"stale");
    vorlik::LookUpDrawingFile(record);
    EXPECT_STREQ(L"", record.cFileName);
}

void ForceDrawingAt(const std::wstring& folder, const std::wstring& name) {
    seams::forceVariable(L"DWGTITLED", Value::ofShort(1));
    seams::forceVariable(L"DWGPREFIX", Value::ofText(folder));
    seams::forceVariable(L"DWGNAME", Value::ofText(name));
}

// A two-byte file 300 characters deep in base, two folder levels down (one name may hold 255
// characters at most), made and removed through the long form of its path.
class DeepFile {
public:
    static constexpr std::size_t kPathLength = 300;

    // With a base of 40 characters, m_first has 40 + 200 + 1 = 241, the second level gets 300 -
    // 241 - 8 - 1 = 50 letters, and m_folder's 292 plus the name's 8 make 300. The base must end
    // in a backslash and have at most 89 characters, or no letter is left for the second level and
    // the unsigned subtraction soon wraps. m_first must stay declared before m_folder, which is
    // built from it.
    explicit DeepFile(const std::wstring& base)
        : m_first(base + std::wstring(200, L'a') + L"\\"),
          m_folder(m_first + std::wstring(kPathLength - m_first.size() - kName.size() - 1, L'b') + L"\\") {
        // CreateDirectoryW makes one level at a time. A failure here surfaces when the file cannot
        // be created, and so in made().
        CreateDirectoryW(Long(m_first).c_str(), nullptr);
        CreateDirectoryW(Long(m_folder).c_str(), nullptr);
        const HANDLE file = CreateFileW(Long(m_folder + kName).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        m_made = file != INVALID_HANDLE_VALUE && WriteFile(file, "{}", 2, &written, nullptr) && written == 2;
        CloseHandle(file);
    }
    // Innermost first, because RemoveDirectoryW takes only empty directories.
    ~DeepFile() {
        DeleteFileW(Long(m_folder + kName).c_str());
        RemoveDirectoryW(Long(m_folder).c_str());
        RemoveDirectoryW(Long(m_first).c_str());
    }
    DeepFile(const DeepFile&) = delete;
    DeepFile& operator=(const DeepFile&) = delete;

    static inline const std::wstring kName = L"deep.dwg";
    bool made() const { return m_made; }
    const std::wstring& folder() const { return m_folder; }

private:
    // The prefix lifts the MAX_PATH limit but turns off path normalisation, so path must be
    // absolute, on a drive and written with backslashes.
    static std::wstring Long(const std::wstring& path) { return L"\\\\?\\" + path; }

    std::wstring m_first;
    std::wstring m_folder;
    bool m_made = false;
};

TEST_F(DrawingFileLookupTest, ADrawingWhosePathIsLongerThanMaxPathIsFound) {
    const kxtest::TempFolder base;
    // Declared after base and so destroyed before it, which empties the temporary folder first.
    const DeepFile deep(base.path());
    ASSERT_TRUE(deep.made());
    ASSERT_EQ(DeepFile::kPathLength, deep.folder().size() + DeepFile::kName.size());

    // The folder goes in without the long prefix, so the lookup has to add it to reach the file.
    ForceDrawingAt(deep.folder(), DeepFile::kName);
    WIN32_FIND_DATAW record{};
    vorlik::LookUpDrawingFile(record);
    EXPECT_STREQ(L"deep.dwg", record.cFileName);
    EXPECT_EQ(2u, record.nFileSizeLow);
}

TEST_F(DrawingFileLookupTest, AFileOfFiveBillionBytesKeepsBothHalvesOfItsSize) {
    const kxtest::TempFolder folder;
    const std::wstring path = folder.file(L"large.dwg");
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    // Sparse, so that the test needs no disk space; where the file system cannot mark it so,
    // the size is still set without writing.
    DWORD returned = 0;
    DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
    LARGE_INTEGER size;
    size.QuadPart = 5000000000;
    // Kept in a variable so that the handle is closed before a failed assertion can leave the
    // test.
    const bool sized = SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    CloseHandle(file);
    ASSERT_TRUE(sized);

    ForceDrawingAt(folder.path(), L"large.dwg");
    WIN32_FIND_DATAW record{};
    vorlik::LookUpDrawingFile(record);
    EXPECT_STREQ(L"large.dwg", record.cFileName);
    // 5,000,000,000 = 1 * 4,294,967,296 + 705,032,704, so a lookup that dropped the high half
    // would report about 705 million bytes.
    EXPECT_EQ(1u, record.nFileSizeHigh);
    EXPECT_EQ(705032704u, record.nFileSizeLow);
}

}  // namespace
