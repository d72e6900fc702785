#include "values/SysVarText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "tests/values/FakeHost.h"

namespace {

class SysVarTextTest : public testing::Test {
protected:
    void SetUp() override { TheFakeHost() = FakeHost{}; }

    // Every text the host handed out has come back through korx_free, and nothing else did.
    void ExpectHostTextsReleased() {
        EXPECT_TRUE(TheFakeHost().textsOutstanding.empty());
        EXPECT_EQ(0, TheFakeHost().foreignReleases);
    }
};

struct ValueCase {
    const char* what;
    FakeVariable variable;
    std::wstring text;
};

// A failing case is named by what it checks.
void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << c.what;
}

class SysVarValue : public SysVarTextTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(SysVarValue, IsRenderedByItsType) {
    const ValueCase& c = GetParam();
    TheFakeHost().variables[L"VAR"] = c.variable;
    EXPECT_EQ(c.text, SysVarText(L"VAR")) << c.what;
    ExpectHostTextsReleased();
}

INSTANTIATE_TEST_SUITE_P(Types, SysVarValue, testing::Values(
    ValueCase{"short -1", {RTSHORT, 0, -1, L""}, L"-1"},
    ValueCase{"short 0", {RTSHORT, 0, 0, L""}, L"0"},
    ValueCase{"smallest short", {RTSHORT, 0, INT16_MIN, L""}, L"-32768"},
    ValueCase{"largest short", {RTSHORT, 0, INT16_MAX, L""}, L"32767"},
    ValueCase{"smallest long", {RTLONG, 0, INT32_MIN, L""}, L"-2147483648"},
    ValueCase{"largest long", {RTLONG, 0, INT32_MAX, L""}, L"2147483647"},
    ValueCase{"folder", {RTSTR, 0, 0, L"C:\\Drawings\\Plant 7\\"}, L"C:\\Drawings\\Plant 7\\"},
    ValueCase{"empty string", {RTSTR, 0, 0, L""}, L""},
    ValueCase{"string of 299", {RTSTR, 0, 0, std::wstring(299, L'x')}, std::wstring(299, L'x')},
    ValueCase{"string of 300", {RTSTR, 0, 0, std::wstring(300, L'x')}, L""},
    ValueCase{"string of 1000", {RTSTR, 0, 0, std::wstring(1000, L'x')}, L""},
    ValueCase{"point", {RTPOINT, 2.5, 0, L""}, L""},
    ValueCase{"3D point", {RT3DPOINT, 2.5, 0, L""}, L""}));

TEST_F(SysVarTextTest, AVariableTheHostCannotReadIsEmpty) {
    TheFakeHost().variables[L"DWGNAME"] = {RTSTR, 0, 0, L"plan.dwg"};
    SysVarText(L"DWGNAME");
    EXPECT_STREQ(L"", SysVarText(L"NOSUCHVAR"));
    EXPECT_EQ((std::vector<std::wstring>{L"DWGNAME", L"NOSUCHVAR"}), TheFakeHost().variablesRead);
}

TEST_F(SysVarTextTest, RealsAndAnglesAreTheHostsConversionsInTheDrawingsUnits) {
    TheFakeHost().variables[L"TEXTSIZE"] = {RTREAL, 2.5, 0, L""};
    TheFakeHost().variables[L"ANGBASE"] = {RTANG, 0.5, 0, L""};
    TheFakeHost().conversionText = L"2.5000";
    EXPECT_STREQ(L"2.5000", SysVarText(L"TEXTSIZE"));
    TheFakeHost().conversionText = L"29d";
    EXPECT_STREQ(L"29d", SysVarText(L"ANGBASE"));

    const std::vector<FakeConversionCall>& calls = TheFakeHost().conversions;
    ASSERT_EQ(2u, calls.size());
    for (const FakeConversionCall& call : calls) {
        EXPECT_EQ(-1, call.unit);
        EXPECT_EQ(-1, call.precision);
        EXPECT_EQ(300u, call.bufferLength);
    }
    EXPECT_FALSE(calls[0].angle);
    EXPECT_EQ(2.5, calls[0].value);
    EXPECT_TRUE(calls[1].angle);
    EXPECT_EQ(0.5, calls[1].value);
}

TEST_F(SysVarTextTest, AFailedConversionLeavesNoEarlierText) {
    TheFakeHost().variables[L"DWGNAME"] = {RTSTR, 0, 0, L"plan.dwg"};
    TheFakeHost().variables[L"TEXTSIZE"] = {RTREAL, 2.5, 0, L""};
    TheFakeHost().conversionStatus = RTERROR;
    SysVarText(L"DWGNAME");
    EXPECT_STREQ(L"", SysVarText(L"TEXTSIZE"));
}

TEST_F(SysVarTextTest, EveryCallOverwritesTheOneSharedBuffer) {
    TheFakeHost().variables[L"DWGPREFIX"] = {RTSTR, 0, 0, L"C:\\Drawings\\"};
    TheFakeHost().variables[L"DWGNAME"] = {RTSTR, 0, 0, L"plan.dwg"};
    const wchar_t* folder = SysVarText(L"DWGPREFIX");
    const wchar_t* name = SysVarText(L"DWGNAME");
    EXPECT_EQ(folder, name);
    EXPECT_STREQ(L"plan.dwg", folder);
    ExpectHostTextsReleased();
}

}  // namespace
