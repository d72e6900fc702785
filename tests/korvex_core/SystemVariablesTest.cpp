// System variables as kxedGetVar hands them out: one of every result type, a point, the
// login name and its seam, and failures.
#include <windows.h>
#include <lmcons.h>
#include <gmock/gmock.h>
#include "korvex/core/Documents.h"
#include "korvex/core/HostSeams.h"
#include "korvex/core/SystemVariables.h"
#include "tests/support/HostTest.h"
#include "tests/support/HostTexts.h"

namespace {

using kxtest::readVariable;
namespace variables = korvex::variables;
using SystemVariablesTest = kxtest::HostTest;

// Reads system variables mostly through readVariable, whose result carries the status, the resbuf
// and the text; the calls meant to fail go mainly to kxedGetVar directly. Tests change what is
// read in two ways: variables::set for writable variables, and the seams for the login name,
// unreadable variables and forced values. korvex::seams::reset undoes both a set value and a
// forced one within a test.
TEST_F(SystemVariablesTest, OneOfEveryResultTypeAndAPoint) {
    korvex::Documents::instance().newDrawing();
    const struct {
        const wchar_t* name;
        short type;
    } cases[] = {
        {L"TEXTSIZE", RTREAL}, {L"LUNITS", RTSHORT},  {L"LUPREC", RTSHORT},    {L"AUNITS", RTSHORT},
        {L"AUPREC", RTSHORT},  {L"SNAPANG", RTANG},   {L"PROJECTNAME", RTSTR}, {L"LOGINNAME", RTSTR},
        {L"DWGNAME", RTSTR},   {L"DWGPREFIX", RTSTR}, {L"MILLISECS", RTLONG},  {L"INSBASE", RT3DPOINT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        const kxtest::VariableRead read = readVariable(c.name);
        EXPECT_EQ(read.status, RTNORM);
        EXPECT_EQ(read.value.restype, c.type);
        // Even the point comes back as a single buffer, not as a chain.
        EXPECT_EQ(read.value.rbnext, nullptr);
    }
    // The member of resval to read follows restype: rreal for reals and angles, rint for shorts,
    // rlong for longs.
    EXPECT_DOUBLE_EQ(readVariable(L"TEXTSIZE").value.resval.rreal, 2.5);
    EXPECT_EQ(readVariable(L"LUPREC").value.resval.rint, 4);
    EXPECT_DOUBLE_EQ(readVariable(L"SNAPANG").value.resval.rreal, 0.0);
    EXPECT_EQ(readVariable(L"PROJECTNAME").text, L"");
}

TEST_F(SystemVariablesTest, NamesMatchInAnyLetterCase) {
    EXPECT_EQ(readVariable(L"luprec").status, RTNORM);
    EXPECT_EQ(readVariable(L"LuPrec").value.resval.rint, 4);
}

TEST_F(SystemVariablesTest, LoginNameIsTheWindowsUserUnlessATestSetsIt) {
    wchar_t user[UNLEN + 1];
    // GetUserNameW takes the buffer size in characters, terminator included, and UNLEN does not
    // count the terminator.
    DWORD length = UNLEN + 1;
    ASSERT_TRUE(GetUserNameW(user, &length));
    EXPECT_EQ(readVariable(L"LOGINNAME").text, std::wstring(user));
    // Without this, the comparison above would also pass if both names were empty.
    EXPECT_FALSE(readVariable(L"LOGINNAME").text.empty());
    korvex::seams::setLoginName(L"alice");
    EXPECT_EQ(readVariable(L"LOGINNAME").text, L"alice");
    // An empty name counts as set: it reads as an empty text with RTNORM and does not fall back to
    // the Windows user.
    korvex::seams::setLoginName(L"");
    const kxtest::VariableRead empty = readVariable(L"LOGINNAME");
    EXPECT_EQ(empty.status, RTNORM);
    EXPECT_EQ(empty.text, L"");
}

TEST_F(SystemVariablesTest, UnknownOrUnreadableVariablesFail) {
    resbuf value{};
    EXPECT_EQ(kxedGetVar(L"NOSUCHVAR", &value), RTERROR);
    EXPECT_EQ(kxedGetVar(nullptr, &value), RTERROR);
    EXPECT_EQ(kxedGetVar(L"LOGINNAME", nullptr), RTERROR);
    // The lower-case name must hit the same variable as LOGINNAME; passing false makes it readable
    // again.
    korvex::seams::makeUnreadable(L"loginname");
    EXPECT_EQ(kxedGetVar(L"LOGINNAME", &value), RTERROR);
    korvex::seams::makeUnreadable(L"LOGINNAME", false);
    EXPECT_EQ(readVariable(L"LOGINNAME").status, RTNORM);
}

TEST_F(SystemVariablesTest, WritableVariablesTakeValuesOfTheirOwnTypeOnly) {
    EXPECT_TRUE(variables::set(L"LUPREC", variables::Value::ofShort(2)));
    EXPECT_EQ(readVariable(L"LUPREC").value.resval.rint, 2);
    // The number would fit, but LUPREC holds a short and a long is not converted. LOGINNAME below
    // refuses even a text, its own type.
    EXPECT_FALSE(variables::set(L"LUPREC", variables::Value::ofLong(2)));
    EXPECT_FALSE(variables::set(L"LOGINNAME", variables::Value::ofText(L"mallory")));
    EXPECT_FALSE(variables::set(L"NOSUCHVAR", variables::Value::ofShort(1)));
    korvex::seams::reset();
    EXPECT_EQ(readVariable(L"LUPREC").value.resval.rint, 4);
}

TEST_F(SystemVariablesTest, AForcedValueReplacesOrDefinesAVariable) {
    korvex::seams::forceVariable(L"DWGNAME", variables::Value::ofText(L"abc"));
    // Not a known variable, so forcing defines it. The lowest 32-bit value must come through with
    // its sign and all its bits.
    korvex::seams::forceVariable(L"SMALLEST", variables::Value::ofLong(INT32_MIN));
    EXPECT_EQ(readVariable(L"DWGNAME").text, L"abc") << "even with no drawing open";
    EXPECT_EQ(readVariable(L"SMALLEST").value.resval.rlong, INT32_MIN);
    // Drops the forced value, and since nothing else defines SMALLEST, the name is unknown again.
    korvex::seams::reset();
    EXPECT_EQ(readVariable(L"SMALLEST").status, RTERROR);
}

}  // namespace
