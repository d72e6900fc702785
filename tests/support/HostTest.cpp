/*
 * Puts the host's shared state back to a known start around a test and turns ownership findings
 * into a test failure. TearDown reads the account only after closing the drawings, so what closing
 * them releases is counted too.
 */
#include "tests/support/HostTest.h"

#include "korvex/core/Documents.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/HostSeams.h"
#include "korvex/core/OwnershipAccount.h"
#include "korvex/core/Utf8.h"

namespace kxtest {

void HostTest::SetUp() {
    korvex::seams::reset();
    korvex::Documents::instance().closeAll();
    korvex::journal::stop();
    korvex::journal::clear();
    korvex::ownership::reset();
}

void HostTest::TearDown() {
    korvex::Documents::instance().closeAll();
    korvex::seams::reset();
    korvex::journal::stop();
    korvex::journal::clear();
    const korvex::ownership::Report account = korvex::ownership::report();
    EXPECT_TRUE(account.clean()) << korvex::toUtf8(account.describe());
    korvex::ownership::reset();
}

std::wstring HostTest::takeAccountFindings() {
    const std::wstring findings = korvex::ownership::report().describe();
    // Without this reset, TearDown would fail the test for findings already taken.
    korvex::ownership::reset();
    return findings;
}

}  // namespace kxtest
