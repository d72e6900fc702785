// The form check of custom-property names, and its agreement with what the user is told.
#include <windows.h>
#include <gmock/gmock.h>
#include <cwctype>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include "host/KxDbDatabaseSummaryInfo.h"
#include "korvex/core/CustomKeyRule.h"
#include "korvex/core/Documents.h"
#include "resources/resource.h"
#include "tests/support/HostTest.h"
#include "tests/support/ResourceLibraryFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using CustomKeyTest = kxtest::HostTest;

TEST_F(CustomKeyTest, EmptyNamesAndRefusedCharactersHaveTheirOwnStatus) {
    // Control characters are refused in both ranges, below 0x20 and from 0x7F to 0x9F. The
    // no-break space at 0xA0 lies just past the second range and is accepted, as are leading,
    // trailing and doubled blanks.
    const struct {
        std::wstring name;
        Kx::ErrorStatus status;
    } cases[] = {
        {L"", Kx::eEmptyName},
        {L"Client", Kx::eOk},
        {L"  spaced  name ", Kx::eOk},
        {L"Geb\u00e4ude \u6771\u4eac", Kx::eOk},
        {L"a.b-c_d(e)[f]{g}+h,i'j!k@l#m$n%o^p&q~r", Kx::eOk},
        {L"no\u00a0break", Kx::eOk},
        {L"tab\there", Kx::eInvalidNameCharacters},
        {L"line\nbreak", Kx::eInvalidNameCharacters},
        {std::wstring(L"\x01"), Kx::eInvalidNameCharacters},
        {L"del\x7f", Kx::eInvalidNameCharacters},
        {L"c1\x85", Kx::eInvalidNameCharacters},
        {L"c1\x9f", Kx::eInvalidNameCharacters},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(c.name.c_str(), nullptr), c.status)
            << testing::PrintToString(c.name);
    }
    // A null name counts as an empty one and is not a failure of another kind.
    EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(nullptr, nullptr), Kx::eEmptyName);
    // The characters come from the rule's own list, so one added there is tested here without a
    // new row.
    for (wchar_t refused : korvex::kRefusedNameCharacters) {
        const std::wstring name = std::wstring(L"a") + refused + L"b";
        EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(name.c_str(), nullptr), Kx::eInvalidNameCharacters)
            << testing::PrintToString(name);
    }
}

TEST_F(CustomKeyTest, WithSummaryInformationANameInItIsADuplicateInAnyLetterCase) {
    ASSERT_TRUE(korvex::Documents::instance().open(kxtest::samplePath(L"custom-properties.dwg")));
    KxDbDatabaseSummaryInfo* raw = nullptr;
    ASSERT_EQ(kxdbGetSummaryInfo(korvex::Documents::instance().working(), raw), Kx::eOk);
    // The call hands the object over to its caller, so it is owned from here on.
    const std::unique_ptr<KxDbDatabaseSummaryInfo> info(raw);
    EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(L"CLIENT", info.get()), Kx::eDuplicateKey);
    // Only a whole name is a duplicate; one that merely begins with an existing name is free.
    EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(L"Clients", info.get()), Kx::eOk);
    // Without summary information there is nothing to compare with, so the same name passes the
    // form check.
    EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(L"Client", nullptr), Kx::eOk);
    EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(L"Cli:ent", info.get()), Kx::eInvalidNameCharacters);
}

// The name-error text of each resource library lists the refused characters to the user, each
// standing alone between spaces: every printable ASCII character is refused exactly when the
// text lists it.
TEST_F(CustomKeyTest, TheUserIsToldExactlyTheRefusedCharacters) {
    for (const kxtest::ResourceLibraryFile& file : kxtest::kResourceLibraryFiles) {
        SCOPED_TRACE(file.language);
        // Loaded as data only: the resources can be read, but no code of the library runs.
        const HMODULE resources = LoadLibraryExW(file.path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(resources, nullptr);
        const wchar_t* text = nullptr;
        // With a size of 0, LoadStringW copies nothing and stores a pointer to the text inside the
        // library. That text need not end in a terminator, so the returned length is needed.
        const int length = LoadStringW(resources, IDS_NAME_ERROR_TEXT, reinterpret_cast<LPWSTR>(&text), 0);
        ASSERT_GT(length, 0);
        // The copy must be made before FreeLibrary, which takes away the memory that text points
        // to.
        const std::wstring message(text, length);
        FreeLibrary(resources);
        std::set<wchar_t> listed;
        std::wistringstream words(message);
        for (std::wstring word; words >> word;) {
            // A single letter or digit is taken as an ordinary word of the sentence, and
            // punctuation attached to a word is not a listed character.
            if (word.size() == 1 && !std::iswalnum(word[0])) {
                listed.insert(word[0]);
            }
        }
        // The loop covers 0x21 to 0x7E. The blank is left out because splitting at blanks could
        // never list it.
        for (wchar_t c = 0x21; c < 0x7F; ++c) {
            const wchar_t name[] = {L'a', c, L'\0'};
            // The comparison works both ways: it fails for a refused character the text leaves out
            // and for a listed one that is accepted.
            EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(name, nullptr) == Kx::eInvalidNameCharacters, listed.contains(c))
                << "character " << static_cast<char>(c);
        }
    }
}

}  // namespace
