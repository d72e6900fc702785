/*
 * Checks the text SysVarText gives for a system variable, by forcing the variable's value in the
 * host and comparing both the text and the journal of host calls. The result lives in one buffer
 * shared by all calls, so several tests first read a good variable to fill it and then check that
 * a failing read leaves nothing of it behind.
 */
#include "values/SysVarText.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "korvex/core/HostJournal.h"
#include "korvex/core/HostSeams.h"
#include "korvex/core/OwnershipAccount.h"
#include "korvex/core/SystemVariables.h"
#include "korvex/core/Utf8.h"
#include "tests/support/HostTest.h"

// The fixture fails every test that leaves a text of the host unreleased or releases one
// twice or with another function than korx_free.

namespace vorlik {
namespace {

namespace seams = korvex::seams;
using korvex::variables::Value;
using testing::ElementsAre;

class SysVarTextTest : public kxtest::HostTest {
protected:
    // The base fixture is set up first and the journal started last, so that a test's entries
    // begin with its own calls. Forcing a variable adds no entry.
    void SetUp() override {
        kxtest::HostTest::SetUp();
        korvex::journal::start();
    }
};

// One variable value and the text expected for it; the description names the case in failure
// messages.
struct ValueCase {
    const char* what;
    Value variable;
    std::wstring text;
};

// A failing case is named by what it checks.
void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << c.what;
}

class SysVarValue : public SysVarTextTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(SysVarValue, IsRenderedByItsType) {
    const ValueCase& c = GetParam();
    seams::forceVariable(L"VAR", c.variable);
    EXPECT_EQ(c.text, SysVarText(L"VAR")) << c.what;

    // A string value was handed out once and has come back through korx_free already.
    const korvex::ownership::Report account = korvex::ownership::report();
    // Only a string value makes the host hand out a text. The count also holds for strings too
    // long to show, which must be released although the result is empty.
    EXPECT_EQ(c.variable.type == RTSTR ? 1u : 0u, account.textsHandedOut) << c.what;
    EXPECT_TRUE(account.clean()) << c.what << ": " << korvex::toUtf8(account.describe());
}

// The buffer holds 300 characters with the terminator: a string of 299 fits whole, while one of
// 300 gives the empty text and not a shortened one. The short and long limits check sign and
// width, and points of both kinds have no text.
INSTANTIATE_TEST_SUITE_P(
    Types, SysVarValue,
    testing::Values(ValueCase{"short -1", Value::ofShort(-1), L"-1"}, ValueCase{"short 0", Value::ofShort(0), L"0"},
                    ValueCase{"smallest short", Value::ofShort(INT16_MIN), L"-32768"},
                    ValueCase{"largest short", Value::ofShort(INT16_MAX), L"32767"},
                    ValueCase{"smallest long", Value::ofLong(INT32_MIN), L"-2147483648"},
                    ValueCase{"largest long", Value::ofLong(INT32_MAX), L"2147483647"},
                    ValueCase{"folder", Value::ofText(L"C:\\Drawings\\Plant 7\\"), L"C:\\Drawings\\Plant 7\\"},
                    ValueCase{"empty string", Value::ofText(L""), L""},
                    ValueCase{"string of 299", Value::ofText(std::wstring(299, L'x')), std::wstring(299, L'x')},
                    ValueCase{"string of 300", Value::ofText(std::wstring(300, L'x')), L""},
                    ValueCase{"string of 1000", Value::ofText(std::wstring(1000, L'x')), L""},
                    ValueCase{"point", Value{RTPOINT, 0.0, 0, 0, {}, {2.5, 2.5, 0.0}}, L""},
                    ValueCase{"3D point", Value::ofPoint(2.5, 2.5, 2.5), L""}));

TEST_F(SysVarTextTest, AVariableTheHostCannotReadIsEmpty) {
    seams::forceVariable(L"DWGNAME", Value::ofText(L"plan.dwg"));
    seams::forceVariable(L"DWGPREFIX", Value::ofText(L"C:\\Drawings\\"));
    seams::makeUnreadable(L"DWGPREFIX");
    // Leaves "plan.dwg" in the shared buffer, so that the empty result next expected cannot be
    // mere leftover emptiness; the same is done before the second failing read.
    SysVarText(L"DWGNAME");
    EXPECT_STREQ(L"", SysVarText(L"NOSUCHVAR"));
    SysVarText(L"DWGNAME");
    EXPECT_STREQ(L"", SysVarText(L"DWGPREFIX"));
    // A failed read hands out no text, so neither NOSUCHVAR nor DWGPREFIX is followed by
    // korx_free.
    EXPECT_THAT(korvex::journal::entries(),
                ElementsAre(L"kxedGetVar(DWGNAME)", L"korx_free(plan.dwg)", L"kxedGetVar(NOSUCHVAR)",
                            L"kxedGetVar(DWGNAME)", L"korx_free(plan.dwg)", L"kxedGetVar(DWGPREFIX)"));
}

// Unit mode and precision -1 leave both to the host's current settings; the size given is
// the buffer's own.
TEST_F(SysVarTextTest, RealsAndAnglesAreTheHostsConversionsInTheDrawingsUnits) {
    // Two decimals turn 2.5 into "2.50". The angle is in radians: 0.5 is about 28.648 degrees,
    // which one decimal turns into "28.6".
    seams::forceVariable(L"LUPREC", Value::ofShort(2));
    seams::forceVariable(L"AUPREC", Value::ofShort(1));
    seams::forceVariable(L"TEXTSIZE", Value::ofReal(2.5));
    seams::forceVariable(L"ANGBASE", Value::ofAngle(0.5));
    EXPECT_STREQ(L"2.50", SysVarText(L"TEXTSIZE"));
    EXPECT_STREQ(L"28.6", SysVarText(L"ANGBASE"));
    EXPECT_THAT(korvex::journal::entries(), ElementsAre(L"kxedGetVar(TEXTSIZE)", L"kxdbRToS(2.500000, -1, -1, 300)",
                                                        L"kxedGetVar(ANGBASE)", L"kxdbAngToS(0.500000, -1, -1, 300)"));
}

// Unit modes the host does not render make its conversions fail and write the empty text.
TEST_F(SysVarTextTest, AFailedConversionLeavesNoEarlierText) {
    seams::forceVariable(L"DWGNAME", Value::ofText(L"plan.dwg"));
    seams::forceVariable(L"LUNITS", Value::ofShort(4));
    seams::forceVariable(L"AUNITS", Value::ofShort(1));
    seams::forceVariable(L"TEXTSIZE", Value::ofReal(2.5));
    seams::forceVariable(L"SNAPANG", Value::ofAngle(0.5));
    SysVarText(L"DWGNAME");
    EXPECT_STREQ(L"", SysVarText(L"TEXTSIZE"));
    SysVarText(L"DWGNAME");
    EXPECT_STREQ(L"", SysVarText(L"SNAPANG"));
    const std::vector<std::wstring> calls = korvex::journal::entries();
    // Each conversion must have been tried exactly once, which shows that the empty texts come
    // from its failure and not from skipping the call.
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), L"kxdbRToS(2.500000, -1, -1, 300)"));
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), L"kxdbAngToS(0.500000, -1, -1, 300)"));
}

TEST_F(SysVarTextTest, EveryCallOverwritesTheOneSharedBuffer) {
    seams::forceVariable(L"DWGPREFIX", Value::ofText(L"C:\\Drawings\\"));
    seams::forceVariable(L"DWGNAME", Value::ofText(L"plan.dwg"));
    const wchar_t* folder = SysVarText(L"DWGPREFIX");
    const wchar_t* name = SysVarText(L"DWGNAME");
    // Compares the pointers, not the texts: both calls return the same address, so a caller that
    // needs the first text must copy it before calling again.
    EXPECT_EQ(folder, name);
    // The earlier text was longer, 12 characters against 8, so this also checks that nothing of
    // its tail remains.
    EXPECT_STREQ(L"plan.dwg", folder);
}

}  // namespace
}  // namespace vorlik
