// Inserts of system messages filled in by the host itself: the value where the text asks for
// it, nothing read past the values given, and nothing in a value taken for an insert.
#include <windows.h>
#include <gmock/gmock.h>
#include <string>
#include <vector>
#include "korvex/core/MessageInserts.h"
#include "korvex/core/SystemMessage.h"
#include "korvex/core/Utf8.h"

namespace {

TEST(MessageInsertsTest, EachInsertTakesItsValue) {
    const std::vector<std::wstring> twoValues{L"C:\\mods\\a.dll", L"x"};
    const struct {
        const wchar_t* text;
        const wchar_t* filled;
    } cases[] = {
        {L"Bad EXE format for %1", L"Bad EXE format for C:\\mods\\a.dll"},
        {L"%1 is not valid", L"C:\\mods\\a.dll is not valid"},
        {L"%2 then %1", L"x then C:\\mods\\a.dll"},
        {L"%1!s! with its format", L"C:\\mods\\a.dll with its format"},
        {L"%1%2", L"C:\\mods\\a.dllx"},
        // No value for these: they stay as they are.
        {L"%3 missing", L"%3 missing"},
        {L"%10 is the tenth, not the first", L"%10 is the tenth, not the first"},
        {L"%12!s! also", L"%12!s! also"},
        // Not inserts at all.
        {L"100% sure, %0, %01 and %x", L"100% sure, %0, %01 and %x"},
        {L"ends in %", L"ends in %"},
        {L"%1!unclosed", L"C:\\mods\\a.dll!unclosed"},
        {L"", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(korvex::toUtf8(c.text));
        EXPECT_EQ(korvex::withInserts(c.text, twoValues), c.filled);
    }
}

TEST(MessageInsertsTest, AValueIsPutInAsItStands) {
    EXPECT_EQ(korvex::withInserts(L"for %1.", {L"C:\\%1\\%2!s!\\%%.dll"}), L"for C:\\%1\\%2!s!\\%%.dll.");
    EXPECT_EQ(korvex::withInserts(L"%1 and %2", {}), L"%1 and %2");
}

TEST(MessageInsertsTest, SystemMessagesNameTheirSubject) {
    const std::wstring subject = L"C:\\modules\\not-a-module.dll";
    const std::wstring message = korvex::systemMessage(ERROR_BAD_EXE_FORMAT, subject);
    EXPECT_THAT(message, testing::HasSubstr(subject));
    EXPECT_THAT(message, testing::Not(testing::HasSubstr(L"%1")));
}

}  // namespace
