// The steps that the dialog tests run inside a modal loop: a step that throws fails the test
// where the steps were given, ends the dialog and lets no exception out of the loop.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/Dialog.h"
#include "tests/framework/FrameworkTestIds.h"
#include "tests/support/ModalSteps.h"

namespace {

TEST(ModalSteps, AStepThatThrowsFailsTheTestEndsTheDialogAndRunsNoLaterStep) {
    // The failure is caught by a macro that sees no local variables.
    static INT_PTR result = 0;
    static bool laterStepRan = false;
    EXPECT_NONFATAL_FAILURE(
        {
            CDialog dialog(IDD_FW_FORM);
            // The second step runs from a posted message, below the system's window code.
            result = kxtest::RunSteps(
                dialog, {[] {}, [] { throw std::runtime_error("no such cell"); }, [] { laterStepRan = true; }});
        },
        "step 2 threw: no such cell");
    EXPECT_EQ(result, IDABORT);
    EXPECT_FALSE(laterStepRan);
}

}  // namespace
