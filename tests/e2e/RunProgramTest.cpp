// The end-to-end runner: a run is over, its output whole, when the program has ended, even
// while a process the program started holds its output open. Without that, the run waits as
// long as that process lives, and only the test's time limit ends it.
#include <windows.h>
#include <gmock/gmock.h>
#include <cstdio>
#include "tests/e2e/OwnedHandle.h"
#include "tests/e2e/RunKorvex.h"

namespace {

TEST(RunProgramTest, EndsWithTheProgramWhileAProcessItStartedHoldsItsOutput) {
    const kxtest::ProgramRun run =
        kxtest::runProgram(kxtest::programFolder() + L"e2e_output_holder.exe", L"", kxtest::programFolder());
    unsigned long holderId = 0;
    ASSERT_EQ(std::sscanf(run.output.c_str(), "holder %lu", &holderId), 1) << run.output;
    const kxtest::OwnedHandle holder(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, holderId));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(WaitForSingleObject(holder.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the holder still runs";
    TerminateProcess(holder.get(), 0);
    EXPECT_EQ(run.exitCode, 0u);
}

}  // namespace
