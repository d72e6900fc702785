// Every format string of the built vorlikRes.dll and of each translation fits the arguments its caller gives. The
// framework shows a string that does not fit as the empty text, so a translation that breaks
// one fails here, not in front of a user.
#include <gtest/gtest.h>
#include <vector>
#include "framework/SafeFormat.h"
#include "framework/StringResource.h"
#include "resources/resource.h"
#include "tests/module/DataLibrary.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ResourceLibraryFiles.h"

namespace {

using Kind = AfxFormatKind;

struct FormatUse {
    UINT id;
    std::vector<Kind> arguments;
};

const std::vector<FormatUse> kFormatUses = {
    {IDS_DIALOG_CAPTION, {Kind::Text}},                                  // the drawing's name
    {IDS_SIZE_MEGABYTES, {Kind::Text, Kind::Text}},                      // megabytes, byte count
    {IDS_SIZE_KILOBYTES, {Kind::Text, Kind::Text}},                      // kilobytes, byte count
    {IDS_TIME_ONE_HOUR_MINS, {Kind::Int32}},                             // minutes
    {IDS_TIME_HOURS, {Kind::Int32}},                                     // hours
    {IDS_TIME_HOURS_ONE_MIN, {Kind::Int32}},                             // hours
    {IDS_TIME_HOURS_MINS, {Kind::Int32, Kind::Int32}},                   // hours, minutes
    {IDS_TIME_MINS, {Kind::Int32}},                                      // minutes
    {IDS_PASTE_SUMMARY, {Kind::Int32, Kind::Int32}},                     // lines taken, lines pasted
    {IDS_PASTE_LINE_EMPTY_NAME, {Kind::Int32}},                          // line number
    {IDS_PASTE_LINE_UNSUPPORTED_CHARACTERS, {Kind::Int32, Kind::Text}},  // line number, name
    {IDS_PASTE_MORE_REFUSED, {Kind::Int32}},                             // refused lines not listed
};

class ResourceFormatStrings : public testing::TestWithParam<kxtest::ResourceLibraryFile> {};

TEST_P(ResourceFormatStrings, EveryFormatStringFitsItsCallersArguments) {
    const vorlik::LibraryHandle library = kxtest::loadDataLibrary(kxtest::programFolder() + GetParam().path);
    ASSERT_NE(library.get(), nullptr);
    for (const FormatUse& use : kFormatUses) {
        const std::wstring format = AfxLoadStringFrom(library.get(), use.id);
        EXPECT_FALSE(format.empty()) << "string " << use.id;
        EXPECT_TRUE(AfxFormatMatches(format, use.arguments))
            << "string " << use.id << ": " << testing::PrintToString(format);
    }
}

INSTANTIATE_TEST_SUITE_P(Libraries, ResourceFormatStrings, testing::ValuesIn(kxtest::kResourceLibraryFiles),
                         kxtest::languageOf);

}  // namespace
