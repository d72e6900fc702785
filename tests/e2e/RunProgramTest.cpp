// The end-to-end runner. A run is over, its output whole, when the program has ended, even
// while a process the program started holds its output open; without that, the run waits as
// long as that process lives, and only the test's time limit ends it. And the program gets
// no handle of the runner's process but its output.
#include <windows.h>
#include <gmock/gmock.h>
#include <cstdio>
#include <cwchar>
#include "tests/e2e/OwnedHandle.h"
#include "tests/e2e/RunKorvex.h"

namespace {

kxtest::ProgramRun runProbe(const std::wstring& arguments) {
    return kxtest::runProgram(kxtest::programFolder() + L"e2e_runner_probe.exe", arguments, kxtest::programFolder());
}

TEST(RunProgramTest, EndsWithTheProgramWhileAProcessItStartedHoldsItsOutput) {
    const kxtest::ProgramRun run = runProbe(L"hold");
    unsigned long holderId = 0;
    ASSERT_EQ(std::sscanf(run.output.c_str(), "holder %lu", &holderId), 1) << run.output;
    const kxtest::OwnedHandle holder(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, holderId));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(WaitForSingleObject(holder.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the holder still runs";
    TerminateProcess(holder.get(), 0);
    EXPECT_EQ(run.exitCode, 0u);
}

TEST(RunProgramTest, TheProgramInheritsNoOtherHandle) {
    // Such as the write end of another run's pipe, made on another thread meanwhile.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    const kxtest::OwnedHandle other(CreateEventW(&inheritable, TRUE, FALSE, nullptr));
    ASSERT_NE(other, nullptr);
    wchar_t value[32];
    std::swprintf(value, 32, L"%llx", static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(other.get())));
    const kxtest::ProgramRun run = runProbe(std::wstring(L"has ") + value);
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_THAT(run.output, ::testing::StartsWith("not inherited"));
}

}  // namespace
