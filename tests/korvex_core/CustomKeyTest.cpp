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
    // The rows cover both ends of the control characters: U+0001, U+007F and U+009F are refused,
    // while the no-break space U+00A0, right after them, is accepted. Spaces may stand at the
    // start, at the end and doubled.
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
    // Without summary information only the form of the name is checked, so no row can fail as a
    // duplicate.
    for (const auto& c : cases) {
        EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(c.name.c_str(), nullptr), c.status)
            << testing::PrintToString(c.name);
    }
    // A null name is treated as an empty one.
    EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(nullptr, nullptr), Kx::eEmptyName);
    for (wchar_t refused : korvex::kRefusedNameCharacters) {
        // Each refused character stands between two accepted letters, so it is refused for itself
        // and not for its place in the name.
        const std::wstring name = std::wstring(L"a") + refused + L"b";
        EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(name.c_str(), nullptr), Kx::eInvalidNameCharacters)
            << testing::PrintToString(name);
    }
}

// A character that shows nothing would let a name look like another and still count as a name
// of its own. Supplementary code points are written as their surrogate pairs.
TEST_F(CustomKeyTest, DefaultIgnorableCodePointsAreRefusedTheirNeighboursAccepted) {
    // Most accepted rows lie right beside a refused range, so a range one code point too wide or
    // too narrow fails. The pairs follow from UTF-16: U+E0001 less 0x10000 is 0xD0001, whose upper
    // ten bits 0x340 give DB40 and whose lower ten bits give DC01. In the last row, taking D800
    // for a low half would give U+E0C00, inside a refused range, so the check must test that the
    // second unit really is a low surrogate.
    const struct {
        const char* what;
        std::wstring name;
        Kx::ErrorStatus status;
    } cases[] = {
        {"zero-width space alone", L"\u200B", Kx::eInvalidNameCharacters},
        {"zero-width space at the end", L"Client\u200B", Kx::eInvalidNameCharacters},
        {"byte order mark at the start", L"\uFEFFClient", Kx::eInvalidNameCharacters},
        {"soft hyphen inside", L"Cli\u00ADent", Kx::eInvalidNameCharacters},
        {"word joiner", L"Cli\u2060ent", Kx::eInvalidNameCharacters},
        {"right-to-left mark, the last of its range", L"Client\u200F", Kx::eInvalidNameCharacters},
        {"Mongolian vowel separator, between two ranges of other categories", L"a\u180Eb", Kx::eInvalidNameCharacters},
        {"reserved U+2065, between two ranges of format characters", L"a\u2065b", Kx::eInvalidNameCharacters},
        {"Hangul filler, a letter by its category", L"\u3164", Kx::eInvalidNameCharacters},
        {"variation selector 16", L"Client\uFE0F", Kx::eInvalidNameCharacters},
        {"language tag U+E0001", L"Client\xDB40\xDC01", Kx::eInvalidNameCharacters},
        {"musical begin beam U+1D173", L"a\xD834\xDD73", Kx::eInvalidNameCharacters},
        {"shorthand format U+1BCA3", L"a\xD82F\xDCA3", Kx::eInvalidNameCharacters},
        {"U+E0FFF, the last of the property", L"a\xDB43\xDFFF", Kx::eInvalidNameCharacters},
        {"hair space U+200A, white space", L"a\u200Ab", Kx::eOk},
        {"hyphen U+2010, after the zero-width range", L"a\u2010b", Kx::eOk},
        {"medium mathematical space U+205F, before the word joiner", L"a\u205Fb", Kx::eOk},
        {"superscript zero U+2070, after the invisible operators", L"a\u2070b", Kx::eOk},
        {"U+FE10, after the variation selectors", L"a\uFE10b", Kx::eOk},
        {"U+FEFE, before the byte order mark", L"a\uFEFEb", Kx::eOk},
        {"U+1D172, before the musical beams", L"a\xD834\xDD72", Kx::eOk},
        {"U+1D17B, after them", L"a\xD834\xDD7B", Kx::eOk},
        {"U+E1000, after the last of the property", L"a\xDB44\xDC00", Kx::eOk},
        {"CJK", L"\u6771\u4eac", Kx::eOk},
        {"emoji U+1F600", L"smile\xD83D\xDE00", Kx::eOk},
        // An unpaired surrogate is no code point and stands for itself: the halves of U+E0001
        // alone or apart are not the tag.
        {"high half of U+E0001 alone", L"a\xDB40", Kx::eOk},
        {"low half of U+E0001 alone",
         L"\xDC01"
         L"a",
         Kx::eOk},
        {"halves of U+E0001 apart",
         L"\xDB40"
         L"a\xDC01",
         Kx::eOk},
        {"halves of U+E0001 the wrong way round", L"\xDC01\xDB40", Kx::eOk},
        {"two high halves, U+E0C00 if the second were taken for a low one", L"\xDB44\xD800", Kx::eOk},
    };
    for (const auto& c : cases) {
        // A failure prints the description, because many of these names would look the same in the
        // output.
        EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(c.name.c_str(), nullptr), c.status) << c.what;
    }
}

TEST_F(CustomKeyTest, WithSummaryInformationANameInItIsADuplicateInAnyLetterCase) {
    ASSERT_TRUE(korvex::Documents::instance().open(kxtest::samplePath(L"custom-properties.dwg")));
    KxDbDatabaseSummaryInfo* raw = nullptr;
    ASSERT_EQ(kxdbGetSummaryInfo(korvex::Documents::instance().working(), raw), Kx::eOk);
    // The summary information returned through raw belongs to the caller, and this pointer deletes
    // it at the end of the test, also when a check fails.
    const std::unique_ptr<KxDbDatabaseSummaryInfo> info(raw);
    EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(L"CLIENT", info.get()), Kx::eDuplicateKey);
    // Whole names are compared: one that only begins with a name in the drawing is free.
    EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(L"Clients", info.get()), Kx::eOk);
    // The same name passes when no summary information is given, since there is nothing to compare
    // it with.
    EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(L"Client", nullptr), Kx::eOk);
    // The form is checked with summary information too, and a colon has its own status there as
    // before.
    EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(L"Cli:ent", info.get()), Kx::eInvalidNameCharacters);
}

// The name-error text of each resource library lists the refused characters to the user, each
// standing alone between spaces: every printable ASCII character is refused exactly when the
// text lists it.
TEST_F(CustomKeyTest, TheUserIsToldExactlyTheRefusedCharacters) {
    for (const kxtest::ResourceLibraryFile& file : kxtest::kResourceLibraryFiles) {
        SCOPED_TRACE(file.language);
        // Loaded as data, the library runs no code of its own; only its resources are read.
        const HMODULE resources = LoadLibraryExW(file.path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(resources, nullptr);
        const wchar_t* text = nullptr;
        // With a buffer size of 0, LoadStringW stores a pointer to the text inside the loaded
        // library instead of copying it, and returns its length.
        const int length = LoadStringW(resources, IDS_NAME_ERROR_TEXT, reinterpret_cast<LPWSTR>(&text), 0);
        ASSERT_GT(length, 0);
        // The text in the resource need not end with a null, so the length is passed. The copy has
        // to be made before FreeLibrary, which makes the pointer invalid.
        const std::wstring message(text, length);
        FreeLibrary(resources);
        std::set<wchar_t> listed;
        std::wistringstream words(message);
        for (std::wstring word; words >> word;) {
            // A single mark between spaces counts as listed, while a word of one letter or digit
            // does not. The text therefore must not use a lone ASCII mark, such as a dash between
            // spaces, unless that character is refused.
            if (word.size() == 1 && !std::iswalnum(word[0])) {
                listed.insert(word[0]);
            }
        }
        // From the exclamation mark to the tilde. The space is left out because reading word by
        // word could never find it in the list.
        for (wchar_t c = 0x21; c < 0x7F; ++c) {
            const wchar_t name[] = {L'a', c, L'\0'};
            // Both directions are checked at once: a refused character the text leaves out fails,
            // and so does a listed one that is accepted. A change to the refused characters
            // therefore needs the text changed in each language.
            EXPECT_EQ(kxdbValidateCustomSummaryInfoKey(name, nullptr) == Kx::eInvalidNameCharacters, listed.contains(c))
                << "character " << static_cast<char>(c);
        }
    }
}

}  // namespace
