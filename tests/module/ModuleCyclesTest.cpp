// A thousand loads and unloads leave nothing behind: no registration, no resource-search
// entry, no mapped library, no memory that each cycle keeps, nothing unreleased in the host's
// ownership account (which the host fixture checks at the end of every test).
#include <windows.h>
#include <gtest/gtest.h>
#include <cstddef>
#include <source_location>
#include <string>
#include <vector>
#include "korvex/core/Applications.h"
#include "korvex/core/HostJournal.h"
#include "tests/module/CommittedMemory.h"
#include "tests/module/HostState.h"
#include "tests/module/MappedFiles.h"
#include "tests/support/ModuleUnderTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/CallerTrace.h"
#include "tests/support/HostTest.h"

namespace {

using namespace kxtest;

constexpr int kCycles = 1000;
// Allocators round and keep a little; a runtime or module that keeps what it made at each
// load shows tens of kilobytes a cycle.
constexpr std::size_t kMostBytesKeptPerCycle = 1024;
// Cycles at the start and at the end of the run whose least committed memory is compared.
constexpr std::size_t kWindow = 100;

void expectNothingLeft(std::source_location caller = std::source_location::current()) {
    const kxtest::CallerTrace trace(caller);
    EXPECT_EQ(registrations(), kNothingRegistered);
    EXPECT_EQ(mappedFilesNamed(L"vorlikRes.dll"), std::vector<std::wstring>{});
}

// One load and unload as the host makes them, for an application it has registered; false
// when the load was refused.
bool loadAndUnload(ModuleUnderTest& module) {
    int app = 0;
    korvex::applications::loaded(&app);
    const bool accepted = module.send(KxRx::kInitAppMsg, &app) == KxRx::kRetOK;
    module.send(KxRx::kUnloadAppMsg, &app);
    korvex::applications::unloaded(&app);
    return accepted;
}

class ModuleCycles : public kxtest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        ASSERT_EQ(registrations(), kNothingRegistered);
        ASSERT_NE(m_hostDialogs, nullptr);
    }
    void TearDown() override {
        FreeLibrary(m_hostDialogs);
        HostTest::TearDown();
    }

    // The host's dialog framework, which the module's dialogs use, stays loaded in the host
    // for its whole run: only what the module itself keeps counts here.
    const HMODULE m_hostDialogs = LoadLibraryW(L"kxui.dll");
};

TEST_F(ModuleCycles, MessagesToOneMappedModule) {
    ModuleUnderTest module(programFolder());
    ASSERT_TRUE(module.mapped());
    int refused = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        refused += !loadAndUnload(module);
    }
    EXPECT_EQ(refused, 0);
    expectNothingLeft();
}

// Maps, loads, unloads and frees the module; false when any step failed.
bool mapLoadUnloadAndFree() {
    ModuleUnderTest module(programFolder());
    return module.mapped() && loadAndUnload(module);
}

TEST_F(ModuleCycles, ModuleMappedAndFreedEachTime) {
    // The first cycles make what the host and the process keep once (heap segments, lists
    // that grow to their working size); only what comes after counts.
    for (int cycle = 0; cycle < 10; ++cycle) {
        ASSERT_TRUE(mapLoadUnloadAndFree());
    }
    std::vector<std::size_t> committed;
    committed.reserve(kCycles);
    int failed = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        failed += !mapLoadUnloadAndFree();
        committed.push_back(committedPrivateBytes());
    }
    EXPECT_EQ(failed, 0);
    expectNothingLeft();
    HMODULE stillLoaded = nullptr;
    EXPECT_FALSE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, L"vorlik.dll", &stillLoaded));
    EXPECT_EQ(mappedFilesNamed(L"vorlik.dll"), std::vector<std::wstring>{});
    EXPECT_LE(keptPerCycle(committed, kWindow), kMostBytesKeptPerCycle)
        << "committed private memory " << committed.front() << " -> " << committed.back() << " bytes over " << kCycles
        << " cycles";
}

struct KeptCase {
    const char* what;
    std::vector<std::size_t> samples;
    std::size_t expected;
};

// Samples of 4 cycles compared 2 by 2: 10 KB spikes stand for a worker thread's stack.
TEST(KeptPerCycle, CountsWhatEveryCycleKeepsAndNotWhatCameAndWent) {
    const KeptCase cases[] = {
        {"flat, spikes in both windows", {40960, 51200, 40960, 51200}, 0},
        {"2 KB a cycle, spikes at both windows' ends", {40960, 53248, 45056, 57344}, 2048},
        {"2 KB a cycle, spikes at both windows' starts", {51200, 43008, 55296, 47104}, 2048},
        {"shrinking", {40960, 40960, 36864, 36864}, 0},
        {"fewer than two windows", {40960, 81920, 122880}, 0},
    };
    for (const KeptCase& c : cases) {
        EXPECT_EQ(keptPerCycle(c.samples, 2), c.expected) << c.what;
    }
}

}  // namespace
