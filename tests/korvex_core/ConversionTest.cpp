// kxdbRToS and kxdbAngToS: the host's formats for unit mode and precision -1 and others.
#include <gmock/gmock.h>
#include <numbers>
#include "host/kxdbConversion.h"
#include "host/resbuf.h"
#include "korvex/core/SystemVariables.h"
#include "tests/support/HostTest.h"

namespace {

using ConversionTest = kxtest::HostTest;
constexpr double kPi = std::numbers::pi;

// One call and its outcome. For unit and precision, -1 asks for the host's current setting.
struct Case {
    double value;
    int unit;
    int precision;
    const wchar_t* text;  // nullptr: RTERROR and the empty text
};

// Both conversions have the same signature, so one check serves for distances and angles.
void check(int (*convert)(double, int, int, wchar_t*, std::size_t), const Case& c) {
    wchar_t buffer[300];
    // A mark that shows whether the buffer was written: a failed conversion has to replace it with
    // the empty text, not leave it.
    buffer[0] = L'#';
    const int status = convert(c.value, c.unit, c.precision, buffer, std::size(buffer));
    SCOPED_TRACE(testing::Message() << c.value << " unit " << c.unit << " precision " << c.precision);
    EXPECT_EQ(status, c.text != nullptr ? RTNORM : RTERROR);
    EXPECT_EQ(std::wstring(buffer), c.text != nullptr ? c.text : L"");
}

TEST_F(ConversionTest, Distances) {
    // Exact ties go to the even digit: 2.5 without decimals is 2, and 2.75 with one is 2.8. A
    // negative value that rounds to zero loses its sign. Eight decimals are accepted, nine are
    // not.
    const Case cases[] = {
        {2.5, -1, -1, L"2.5000"},
        {-1234.56789, -1, -1, L"-1234.5679"},
        {0.0, -1, -1, L"0.0000"},
        {-0.00001, -1, -1, L"0.0000"},
        {1e15, -1, -1, L"1000000000000000.0000"},
        {2.5, 2, 0, L"2"},
        {2.75, 2, 1, L"2.8"},
        {1.0 / 3.0, 2, 8, L"0.33333333"},
        {1.0, 2, 9, nullptr},
        {1.0, 2, -2, nullptr},
        {1.0, 4, 2, nullptr},
        {std::numeric_limits<double>::quiet_NaN(), -1, -1, nullptr},
        {std::numeric_limits<double>::infinity(), -1, -1, nullptr},
    };
    for (const Case& c : cases) {
        check(&kxdbRToS, c);
    }
}

TEST_F(ConversionTest, Angles) {
    // Radians come out as degrees from 0 up to but not including 360: -90 becomes 270 and 900
    // becomes 180. The turn is taken off after rounding too, since 2 pi - 1e-9 rounds to 360 and
    // must read 0.
    const Case cases[] = {
        {kPi / 4, -1, -1, L"45"},       {0.0, -1, -1, L"0"},
        {-kPi / 2, -1, -1, L"270"},     {2 * kPi, -1, -1, L"0"},
        {2 * kPi - 1e-9, -1, -1, L"0"}, {5 * kPi, -1, -1, L"180"},
        {1.0, 0, 2, L"57.30"},          {1.0, 0, 8, L"57.29577951"},
        {1.0, 1, 0, nullptr},           {1.0, 0, 9, nullptr},
    };
    for (const Case& c : cases) {
        check(&kxdbAngToS, c);
    }
}

TEST_F(ConversionTest, MinusOneFollowsTheHostsCurrentSettings) {
    ASSERT_TRUE(korvex::variables::set(L"LUPREC", korvex::variables::Value::ofShort(1)));
    ASSERT_TRUE(korvex::variables::set(L"AUPREC", korvex::variables::Value::ofShort(3)));
    // 2.25 is exact in binary, so one decimal is a tie and goes to the even 2.2.
    check(&kxdbRToS, {2.25, -1, -1, L"2.2"});
    check(&kxdbAngToS, {kPi / 3, -1, -1, L"60.000"});
    ASSERT_TRUE(korvex::variables::set(L"LUNITS", korvex::variables::Value::ofShort(4)));
    // The unit now comes from LUNITS, and 4 is refused just as when it is passed directly.
    check(&kxdbRToS, {2.25, -1, -1, nullptr});
}

TEST_F(ConversionTest, TheTextMustFitTheBufferWithItsTerminator) {
    // Room for five characters and the terminator: "2.500" just fits, while "2.5000" would need
    // seven places.
    wchar_t buffer[6] = L"#####";
    EXPECT_EQ(kxdbRToS(2.5, 2, 3, buffer, 6), RTNORM);
    EXPECT_STREQ(buffer, L"2.500");
    EXPECT_EQ(kxdbRToS(2.5, 2, 4, buffer, 6), RTERROR);
    EXPECT_STREQ(buffer, L"");
    EXPECT_EQ(kxdbRToS(2.5, 2, 4, nullptr, 6), RTERROR);
    buffer[0] = L'#';
    EXPECT_EQ(kxdbAngToS(1.0, 0, 0, buffer, 0), RTERROR);
    EXPECT_EQ(buffer[0], L'#') << "a buffer of no size is not written";
}

}  // namespace
