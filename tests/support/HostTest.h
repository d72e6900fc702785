#pragma once
#include <gtest/gtest.h>
#include <string>

namespace kxtest {

// Base of every test that uses the host: it starts with no drawing open, every seam off and
// an empty ownership account and journal, and it fails the test that leaves a host text or
// summary-information object unreleased, or releases one twice or with the wrong function.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The account's findings so far, then forgotten: for tests that make faults on purpose.
    static std::wstring takeAccountFindings();
};

}  // namespace kxtest
