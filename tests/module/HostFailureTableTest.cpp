// Every host call that vorlik.dll makes, made to fail in turn while the module loads, unloads,
// answers the lock messages and stamps a save: what the module does then. Each case also
// shows that nothing crashes, that the freed module has left nothing in the host (a reactor
// of it still attached would fail the save that the check makes), and that every host text
// and object was released as it must be.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "framework/ExtensionModule.h"
#include "korvex/core/Applications.h"
#include "korvex/core/Documents.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/HostSeams.h"
#include "tests/module/HostState.h"
#include "tests/module/ModuleUnderTest.h"
#include "tests/module/ProgramFolder.h"
#include "tests/support/DrawingLastSavedBy.h"
#include "tests/support/HostTest.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace testing_support;
namespace seams = korvex::seams;
using kxtest::drawingLastSavedBy;
using seams::Call;
using seams::CallFailure;

// When the fault strikes: during the load message; during the unload message, or the two
// lock messages, of a module that loaded soundly; or during a save while it is loaded.
enum class Phase { load, unload, dependencies, save };

const char* nameOf(Phase phase) {
    switch (phase) {
        case Phase::load:
            return "load";
        case Phase::unload:
            return "unload";
        case Phase::dependencies:
            return "lock and unlock";
        case Phase::save:
            return "save";
    }
    return "";
}

// The module's answer to a message (the first that is not kRetOK, of the lock messages) and
// what it has left in the host once the fault is cleared.
struct Answer {
    KxRx::AppRetCode code;
    Registrations left;
};

constexpr wchar_t kLogin[] = L"alice";
constexpr wchar_t kBefore[] = L"before";

const Answer kLoads{KxRx::kRetOK, kRegisteredOnce};
const Answer kRefusesLoad{KxRx::kRetError, kNothingRegistered};
const Answer kUnloads{KxRx::kRetOK, kNothingRegistered};
const Answer kAnswersLocks{KxRx::kRetOK, kRegisteredOnce};
const Answer kFailsLocks{KxRx::kRetError, kRegisteredOnce};
// Registrations that a load makes without one of its host objects, and that an unload which
// cannot reach one of them leaves.
const Registrations kWithoutCommand{0, L"", true, true, 1};
const Registrations kWithoutReactor{1, L"DWGPROPS", true, false, 1};
const Registrations kWithoutCommandOrReactor{0, L"", true, false, 1};
const Registrations kOnlyReactor{0, L"", false, true, 1};
const Registrations kOnlyCommand{1, L"DWGPROPS", false, false, 1};
const Registrations kOutOfResourceSearch{1, L"", true, true, 0};

// Switches the fault on; other is an open drawing besides the one that a save saves.
using Fault = std::function<void(korvex::Drawing& other)>;

Fault failing(Call call, CallFailure failure = CallFailure::refuse) {
    return [=](korvex::Drawing&) { seams::failCall(call, failure); };
}
Fault absent(const wchar_t* key) {
    return [=](korvex::Drawing&) { seams::removeObject(key); };
}
Fault classless(const wchar_t* key) {
    return [=](korvex::Drawing&) { seams::placeForeignObject(key, seams::Stranger::noClass); };
}
Fault seam(std::function<void()> set) {
    return [=](korvex::Drawing&) { set(); };
}

struct Case {
    const char* fault;
    Fault inject;
    Answer load;
    Answer unload;
    Answer dependencies;
    const wchar_t* savedBy;  // the saved drawing's last-saved-by value after the save
};

const CallFailure kOutOfMemory = CallFailure::outOfMemory;

const Case kCases[] = {
    {"no system registry",
     failing(Call::sysRegistry),
     {KxRx::kRetOK, kWithoutCommandOrReactor},
     {KxRx::kRetError, kRegisteredOnce},
     kAnswersLocks,
     kLogin},
    {"system registry out of memory",
     failing(Call::sysRegistry, kOutOfMemory),
     kRefusesLoad,
     {KxRx::kRetError, kRegisteredOnce},
     kAnswersLocks,
     kLogin},
    {"no KxEditor",
     absent(L"KxEditor"),
     {KxRx::kRetOK, kWithoutReactor},
     {KxRx::kRetError, kOnlyReactor},
     kAnswersLocks,
     kLogin},
    {"no KORX_REGISTERED_COMMANDS",
     absent(L"KORX_REGISTERED_COMMANDS"),
     {KxRx::kRetOK, kWithoutCommand},
     {KxRx::kRetError, kOnlyCommand},
     kAnswersLocks,
     kLogin},
    {"no ServiceDictionary",
     absent(L"ServiceDictionary"),
     kLoads,
     {KxRx::kRetError, kWithoutCommandOrReactor},
     kAnswersLocks,
     kLogin},
    {"KxEditor without a class",
     classless(L"KxEditor"),
     {KxRx::kRetOK, kWithoutReactor},
     {KxRx::kRetError, kOnlyReactor},
     kAnswersLocks,
     kLogin},
    {"KORX_REGISTERED_COMMANDS without a class",
     classless(L"KORX_REGISTERED_COMMANDS"),
     {KxRx::kRetOK, kWithoutCommand},
     {KxRx::kRetError, kOnlyCommand},
     kAnswersLocks,
     kLogin},
    {"ServiceDictionary without a class",
     classless(L"ServiceDictionary"),
     kLoads,
     {KxRx::kRetError, kWithoutCommandOrReactor},
     kAnswersLocks,
     kLogin},
    {"extension module refused",
     seam([] { AfxRefuseExtensionModules(true); }),
     {KxRx::kRetOK, kOutOfResourceSearch},
     kUnloads,
     kAnswersLocks,
     kLogin},
    {"kxrxRegisterService refused", failing(Call::registerService), kRefusesLoad, kUnloads, kAnswersLocks, kLogin},
    {"kxrxRegisterService out of memory", failing(Call::registerService, kOutOfMemory), kRefusesLoad, kUnloads,
     kAnswersLocks, kLogin},
    {"addCommand refused", failing(Call::addCommand), kRefusesLoad, kUnloads, kAnswersLocks, kLogin},
    {"addCommand out of memory", failing(Call::addCommand, kOutOfMemory), kRefusesLoad, kUnloads, kAnswersLocks,
     kLogin},
    {"removeGroup refused", failing(Call::removeGroup), kLoads, {KxRx::kRetError, kOnlyCommand}, kAnswersLocks, kLogin},
    {"removeGroup out of memory",
     failing(Call::removeGroup, kOutOfMemory),
     kLoads,
     {KxRx::kRetError, kWithoutReactor},
     kAnswersLocks,
     kLogin},
    {"addReactor refused", failing(Call::addReactor), {KxRx::kRetOK, kWithoutReactor}, kUnloads, kAnswersLocks, kLogin},
    {"addReactor out of memory", failing(Call::addReactor, kOutOfMemory), kRefusesLoad, kUnloads, kAnswersLocks,
     kLogin},
    {"kxrxRegisterAppMDIAware refused", failing(Call::registerAppMdiAware), kLoads, kUnloads, kAnswersLocks, kLogin},
    {"kxrxRegisterAppMDIAware out of memory", failing(Call::registerAppMdiAware, kOutOfMemory), kRefusesLoad, kUnloads,
     kAnswersLocks, kLogin},
    {"kxrxUnlockApplication refused", failing(Call::unlockApplication), kLoads, kUnloads, kAnswersLocks, kLogin},
    {"kxrxUnlockApplication out of memory", failing(Call::unlockApplication, kOutOfMemory), kRefusesLoad, kUnloads,
     kFailsLocks, kLogin},
    {"kxrxLockApplication refused", failing(Call::lockApplication), kLoads, kUnloads, kAnswersLocks, kLogin},
    {"kxrxLockApplication out of memory", failing(Call::lockApplication, kOutOfMemory), kLoads, kUnloads, kFailsLocks,
     kLogin},
    {"summary information refused", seam([] { seams::failSummaryInfo(seams::SummaryInfoFailure::refuse); }), kLoads,
     kUnloads, kAnswersLocks, kBefore},
    {"summary information refused, object handed out",
     seam([] { seams::failSummaryInfo(seams::SummaryInfoFailure::refuseHandingOut); }), kLoads, kUnloads, kAnswersLocks,
     kBefore},
    {"LOGINNAME unreadable", seam([] { seams::makeUnreadable(L"LOGINNAME"); }), kLoads, kUnloads, kAnswersLocks,
     kBefore},
    {"LOGINNAME a null text", seam([] { seams::giveNullText(L"LOGINNAME"); }), kLoads, kUnloads, kAnswersLocks,
     kBefore},
    {"setLastSavedBy refused", failing(Call::setLastSavedBy), kLoads, kUnloads, kAnswersLocks, kBefore},
    {"setLastSavedBy out of memory", failing(Call::setLastSavedBy, kOutOfMemory), kLoads, kUnloads, kAnswersLocks,
     kBefore},
    {"database() gives nothing", seam([] { seams::redirectSummaryDatabase(nullptr); }), kLoads, kUnloads, kAnswersLocks,
     kBefore},
    {"database() gives another drawing", [](korvex::Drawing& other) { seams::redirectSummaryDatabase(&other); }, kLoads,
     kUnloads, kAnswersLocks, kBefore},
    {"kxdbPutSummaryInfo fails", seam([] { seams::failCommit(); }), kLoads, kUnloads, kAnswersLocks, kBefore},
};

void clearFaults() {
    seams::reset();
    AfxRefuseExtensionModules(false);
}

class HostFailureTable : public kxtest::HostTest {
protected:
    void TearDown() override {
        clearFaults();
        HostTest::TearDown();
    }

    void run(const Case& c, Phase phase) {
        korvex::Drawing& other = drawingLastSavedBy(L"other");
        korvex::Drawing& saved = drawingLastSavedBy(kBefore);
        {
            ModuleUnderTest module(programFolder());
            ASSERT_TRUE(module.loaded());
            korvex::applications::loaded(&m_app);
            seams::setLoginName(kLogin);
            if (phase != Phase::load) {
                ASSERT_EQ(module.send(KxRx::kInitAppMsg, &m_app), KxRx::kRetOK);
            }
            c.inject(other);
            const KxRx::AppRetCode code = strike(module, phase, saved);
            clearFaults();
            if (phase == Phase::save) {
                EXPECT_EQ(saved.data().summary.lastSavedBy, c.savedBy);
                EXPECT_EQ(saved.data().summary.title, L"Plan");
            } else {
                const Answer& expected = phase == Phase::load     ? c.load
                                         : phase == Phase::unload ? c.unload
                                                                  : c.dependencies;
                EXPECT_EQ(code, expected.code);
                EXPECT_EQ(registrations(), expected.left);
            }
            EXPECT_EQ(other.data().summary.lastSavedBy, L"other") << "another drawing is never written";
            // Without the fault, an unload finishes whatever a refused one left.
            EXPECT_EQ(module.send(KxRx::kUnloadAppMsg, &m_app), KxRx::kRetOK);
            korvex::applications::unloaded(&m_app);
        }
        EXPECT_EQ(registrations(), kNothingRegistered);
        korvex::Documents::instance().closeAll();
        const std::wstring findings = takeAccountFindings();
        EXPECT_EQ(findings, L"clean") << testing::PrintToString(findings);
    }

    KxRx::AppRetCode strike(const ModuleUnderTest& module, Phase phase, korvex::Drawing& saved) {
        switch (phase) {
            case Phase::load:
                return module.send(KxRx::kInitAppMsg, &m_app);
            case Phase::unload:
                return module.send(KxRx::kUnloadAppMsg, &m_app);
            case Phase::dependencies: {
                const KxRx::AppRetCode lock = module.send(KxRx::kDependencyMsg, &m_app);
                const KxRx::AppRetCode unlock = module.send(KxRx::kNoDependencyMsg, &m_app);
                return lock != KxRx::kRetOK ? lock : unlock;
            }
            case Phase::save:
                // The save goes on, whatever fails in the module's part of it.
                EXPECT_TRUE(korvex::Documents::instance().saveAs(saved, m_folder.file(L"plan.dwg")));
                return KxRx::kRetOK;
        }
        return KxRx::kRetError;
    }

    kxtest::TempFolder m_folder;
    int m_app = 0;
};

TEST_F(HostFailureTable, EachFailingHostCallInEachPhase) {
    for (const Phase phase : {Phase::load, Phase::unload, Phase::dependencies, Phase::save}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.fault) + " during " + nameOf(phase));
            run(c, phase);
        }
    }
}

}  // namespace
