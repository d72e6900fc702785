// Every host call that vorlik.dll makes, made to fail in turn while the module loads, unloads,
// answers the lock messages, stamps a save and runs DWGPROPS: what the module does then. Each
// case also shows that nothing crashes, that the freed module has left nothing in the host (a
// reactor of it still attached would fail the save that the check makes), and that every host
// text and object was released as it must be.
#include <gmock/gmock.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "framework/Dialog.h"
#include "framework/DialogTemplate.h"
#include "framework/ExtensionModule.h"
#include "framework/MessageBoxRecorder.h"
#include "framework/ModalHook.h"
#include "framework/ModuleState.h"
#include "host/KxUiDialogData.h"
#include "korvex/core/CommandStack.h"
#include "korvex/core/Documents.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/HostSeams.h"
#include "resources/resource.h"
#include "tests/module/DwgPropsDialog.h"
#include "tests/module/HostState.h"
#include "tests/support/DrawingLastSavedBy.h"
#include "tests/support/HostedModuleTest.h"

namespace {

using namespace kxtest;
namespace seams = korvex::seams;
using seams::Call;
using seams::CallFailure;

// When the fault strikes: during the load message; during the unload message, or the two
// lock messages, of a module that loaded soundly; or, while it is loaded, during a save or
// DWGPROPS left with OK or with Cancel.
enum class Phase { load, unload, dependencies, save, dwgpropsOk, dwgpropsCancel };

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
        case Phase::dwgpropsOk:
            return "DWGPROPS and OK";
        case Phase::dwgpropsCancel:
            return "DWGPROPS and Cancel";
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
constexpr wchar_t kTitle[] = L"Plan";
constexpr wchar_t kEditedTitle[] = L"Plan, revised";
constexpr wchar_t kHyperlinkBase[] = L"https://plans.example/";
constexpr wchar_t kEditedHyperlinkBase[] = L"https://plans.example/revised/";
constexpr wchar_t kFoundCaption[] = L"plan.dwg Properties";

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

// What DWGPROPS does with the fault in force, when the dialog's title and hyperlink base are
// edited and OK is pressed. Cancel, wherever a dialog shows, changes nothing and shows nothing.
struct Dwgprops {
    const wchar_t* caption;        // the dialog's title; null: no dialog shows
    bool okCloses;                 // OK ends the dialog; else it stays open, and Cancel ends it
    const wchar_t* title;          // the drawing's title after OK
    const wchar_t* hyperlinkBase;  // its hyperlink base after OK
    bool failureMessage;           // the commit's failure message shows after OK
};

const Dwgprops kCommits{kFoundCaption, true, kEditedTitle, kEditedHyperlinkBase, false};
const Dwgprops kSilent{nullptr, true, kTitle, kHyperlinkBase, false};
// The hyperlink base goes straight into the drawing at OK; the rest waits for the commit.
const Dwgprops kReportsFailedCommit{kFoundCaption, true, kTitle, kEditedHyperlinkBase, true};
const Dwgprops kOkStaysOpen{kFoundCaption, false, kTitle, kHyperlinkBase, false};
// The drawing's file not found, or no name for it at all.
const Dwgprops kCommitsUnfound{L"plan Properties", true, kEditedTitle, kEditedHyperlinkBase, false};
const Dwgprops kCommitsUnnamed{L" Properties", true, kEditedTitle, kEditedHyperlinkBase, false};

struct Case {
    const char* fault;
    Fault inject;
    Answer load;
    Answer unload;
    Answer dependencies;
    const wchar_t* savedBy;  // the saved drawing's last-saved-by value after the save
    Dwgprops dwgprops = kCommits;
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
     kUnloads, kAnswersLocks, kBefore, kSilent},
    {"summary information refused, object handed out",
     seam([] { seams::failSummaryInfo(seams::SummaryInfoFailure::refuseHandingOut); }), kLoads, kUnloads, kAnswersLocks,
     kBefore, kSilent},
    {"kxdbGetSummaryInfo out of memory", failing(Call::getSummaryInfo, kOutOfMemory), kLoads, kUnloads, kAnswersLocks,
     kBefore, kSilent},
    {"LOGINNAME unreadable", seam([] { seams::makeUnreadable(L"LOGINNAME"); }), kLoads, kUnloads, kAnswersLocks,
     kBefore},
    {"LOGINNAME a null text", seam([] { seams::giveNullText(L"LOGINNAME"); }), kLoads, kUnloads, kAnswersLocks,
     kBefore},
    {"setLastSavedBy refused", failing(Call::setLastSavedBy), kLoads, kUnloads, kAnswersLocks, kBefore},
    {"setLastSavedBy out of memory", failing(Call::setLastSavedBy, kOutOfMemory), kLoads, kUnloads, kAnswersLocks,
     kBefore},
    {"database() gives nothing", seam([] { seams::redirectSummaryDatabase(nullptr); }), kLoads, kUnloads, kAnswersLocks,
     kBefore, kSilent},
    {"database() gives another drawing", [](korvex::Drawing& other) { seams::redirectSummaryDatabase(&other); }, kLoads,
     kUnloads, kAnswersLocks, kBefore, kSilent},
    {"kxdbPutSummaryInfo fails", seam([] { seams::failCommit(); }), kLoads, kUnloads, kAnswersLocks, kBefore,
     kReportsFailedCommit},
    {"kxdbPutSummaryInfo out of memory", failing(Call::putSummaryInfo, kOutOfMemory), kLoads, kUnloads, kAnswersLocks,
     kBefore, kReportsFailedCommit},
    {"kxedGetVar refused", failing(Call::getVariable), kLoads, kUnloads, kAnswersLocks, kBefore, kCommitsUnnamed},
    {"kxedGetVar out of memory", failing(Call::getVariable, kOutOfMemory), kLoads, kUnloads, kAnswersLocks, kBefore,
     kSilent},
    {"DWGTITLED a null text", seam([] { seams::giveNullText(L"DWGTITLED"); }), kLoads, kUnloads, kAnswersLocks, kLogin},
    {"DWGPREFIX a null text", seam([] { seams::giveNullText(L"DWGPREFIX"); }), kLoads, kUnloads, kAnswersLocks, kLogin,
     kCommitsUnfound},
    {"DWGNAME a null text", seam([] { seams::giveNullText(L"DWGNAME"); }), kLoads, kUnloads, kAnswersLocks, kLogin,
     kCommitsUnnamed},
    {"summary text getters refused", failing(Call::getSummaryText), kLoads, kUnloads, kAnswersLocks, kLogin},
    {"summary text getters out of memory", failing(Call::getSummaryText, kOutOfMemory), kLoads, kUnloads, kAnswersLocks,
     kLogin, kSilent},
    {"summary text setters refused",
     failing(Call::setSummaryText),
     kLoads,
     kUnloads,
     kAnswersLocks,
     kLogin,
     {kFoundCaption, true, kTitle, kEditedHyperlinkBase, false}},
    {"summary text setters out of memory", failing(Call::setSummaryText, kOutOfMemory), kLoads, kUnloads, kAnswersLocks,
     kLogin, kOkStaysOpen},
    {"getCustomSummaryInfo out of memory", failing(Call::getCustomInfo, kOutOfMemory), kLoads, kUnloads, kAnswersLocks,
     kLogin, kSilent},
    {"getHyperlinkBase out of memory", failing(Call::getHyperlinkBase, kOutOfMemory), kLoads, kUnloads, kAnswersLocks,
     kLogin, kSilent},
    {"setHyperlinkBase refused",
     failing(Call::setHyperlinkBase),
     kLoads,
     kUnloads,
     kAnswersLocks,
     kLogin,
     {kFoundCaption, true, kEditedTitle, kHyperlinkBase, false}},
    {"setHyperlinkBase out of memory", failing(Call::setHyperlinkBase, kOutOfMemory), kLoads, kUnloads, kAnswersLocks,
     kLogin, kOkStaysOpen},
};

void clearFaults() {
    seams::reset();
    AfxRefuseExtensionModules(false);
}

// A drawing whose summary names `name` as the last to save it, with a custom property and a
// hyperlink base for DWGPROPS to show and write back.
korvex::Drawing& tableDrawing(const std::wstring& name) {
    korvex::Drawing& drawing = kxtest::drawingLastSavedBy(name);
    korvex::SummaryData summary = drawing.data().summary;
    summary.custom = {{L"Phase", L"Design", {}}};
    drawing.setSummary(summary);
    drawing.setHyperlinkBase(kHyperlinkBase);
    return drawing;
}

// A column width that the properties dialog has stored, if it has stored one.
std::optional<DWORD> storedWidth(const wchar_t* name) {
    DWORD value = 0;
    DWORD size = sizeof(value);
    const std::wstring key = kxuiGetDialogDataRoot() + L"\\PropertiesDialog";
    if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

// Each case of the table maps a module of its own, and frees it at its end.
class HostFailureTable : public HostedModuleTest {
protected:
    HostFailureTable() : HostedModuleTest({.start = ModuleAtStart::absent}) {}
    void TearDown() override {
        clearFaults();
        HostedModuleTest::TearDown();
    }

    void run(const Case& c, Phase phase) {
        korvex::Drawing& other = tableDrawing(L"other");
        korvex::Drawing& saved = tableDrawing(kBefore);
        // On disk before the module comes, so that DWGPROPS finds its file and nothing stamps it.
        ASSERT_TRUE(korvex::Documents::instance().saveAs(saved, m_folder.file(L"plan.dwg")));
        {
            ModuleUnderTest module;
            ASSERT_TRUE(module.mapped());
            seams::setLoginName(kLogin);
            if (phase != Phase::load) {
                ASSERT_EQ(module.send(KxRx::kInitAppMsg), KxRx::kRetOK);
            }
            c.inject(other);
            const KxRx::AppRetCode code = strike(c, module, phase, saved);
            clearFaults();
            if (phase == Phase::save) {
                EXPECT_EQ(saved.data().summary.lastSavedBy, c.savedBy);
                EXPECT_EQ(saved.data().summary.title, kTitle);
            } else if (phase == Phase::dwgpropsOk || phase == Phase::dwgpropsCancel) {
                const bool ok = phase == Phase::dwgpropsOk && c.dwgprops.caption != nullptr;
                EXPECT_EQ(saved.data().summary.title, ok ? c.dwgprops.title : kTitle);
                EXPECT_EQ(saved.data().hyperlinkBase, ok ? c.dwgprops.hyperlinkBase : kHyperlinkBase);
                EXPECT_EQ(saved.data().summary.lastSavedBy, kBefore);
            } else {
                const Answer& expected = phase == Phase::load     ? c.load
                                         : phase == Phase::unload ? c.unload
                                                                  : c.dependencies;
                EXPECT_EQ(code, expected.code);
                EXPECT_EQ(registrations(), expected.left);
            }
            EXPECT_EQ(other.data().summary.lastSavedBy, L"other") << "another drawing is never written";
            EXPECT_EQ(other.data().summary.title, kTitle);
            EXPECT_EQ(other.data().hyperlinkBase, kHyperlinkBase);
            // Without the fault, an unload finishes whatever a refused one left.
            EXPECT_EQ(module.send(KxRx::kUnloadAppMsg), KxRx::kRetOK);
        }
        EXPECT_EQ(registrations(), kNothingRegistered);
        korvex::Documents::instance().closeAll();
        const std::wstring findings = takeAccountFindings();
        EXPECT_EQ(findings, L"clean") << testing::PrintToString(findings);
    }

    KxRx::AppRetCode strike(const Case& c, ModuleUnderTest& module, Phase phase, korvex::Drawing& saved) {
        switch (phase) {
            case Phase::load:
                return module.send(KxRx::kInitAppMsg);
            case Phase::unload:
                return module.send(KxRx::kUnloadAppMsg);
            case Phase::dependencies: {
                const KxRx::AppRetCode lock = module.send(KxRx::kDependencyMsg);
                const KxRx::AppRetCode unlock = module.send(KxRx::kNoDependencyMsg);
                return lock != KxRx::kRetOK ? lock : unlock;
            }
            case Phase::save:
                // The save goes on, whatever fails in the module's part of it.
                EXPECT_TRUE(korvex::Documents::instance().saveAs(saved, m_folder.file(L"plan.dwg")));
                return KxRx::kRetOK;
            case Phase::dwgpropsOk:
                dwgprops(c.dwgprops, IDOK);
                return KxRx::kRetOK;
            case Phase::dwgpropsCancel:
                dwgprops(c.dwgprops, IDCANCEL);
                return KxRx::kRetOK;
        }
        return KxRx::kRetError;
    }

    // Runs DWGPROPS as the host runs it; in its dialog, edits the title and the hyperlink base
    // and presses button, then Cancel if the dialog stays open. What it changed in the drawing
    // the caller checks once the fault is cleared.
    // previousSource: the framework's resource source before the command, by default one of
    // the host's own; the command must leave it as it found it.
    void dwgprops(const Dwgprops& expected, int button, HINSTANCE previousSource = ::GetModuleHandleW(nullptr)) {
        AfxGetModuleState()->m_hCurrentResourceHandle = previousSource;
        const CMessageBoxRecorder boxes;
        std::vector<std::wstring> captions;
        bool buttonClosed = true;
        {
            const CModalHookScope hook([&](CDialog& dialog) {
                captions.push_back(dialog.GetWindowText());
                EXPECT_TRUE(resourcesAreTheModules());
                ::SetWindowTextW(SummaryEdit(dialog, IDC_SUMMARY_TITLE), kEditedTitle);
                ::SetWindowTextW(SummaryEdit(dialog, IDC_SUMMARY_HYPERLINK_BASE), kEditedHyperlinkBase);
                press(dialog, button);
                if (!dialog.IsEndingModal()) {
                    buttonClosed = false;
                    press(dialog, IDCANCEL);
                }
            });
            korvex::CommandStack::instance().find(L"DWGPROPS")->function();
        }
        EXPECT_EQ(AfxGetModuleState()->m_hCurrentResourceHandle, previousSource)
            << "the source from before the command";
        AfxGetModuleState()->m_hCurrentResourceHandle = nullptr;
        EXPECT_EQ(CDialog::GetInnermostModal(), nullptr);
        if (expected.caption != nullptr) {
            EXPECT_THAT(captions, testing::ElementsAre(expected.caption));
        } else {
            EXPECT_THAT(captions, testing::IsEmpty());
        }
        EXPECT_EQ(buttonClosed, button == IDCANCEL || expected.okCloses);
        const bool failureShown = button == IDOK && expected.caption != nullptr && expected.failureMessage;
        ASSERT_EQ(boxes.m_requests.size(), failureShown ? 1u : 0u);
        if (failureShown) {
            EXPECT_THAT(boxes.m_requests[0].text,
                        testing::StartsWith(L"The drawing properties could not be written to the drawing."));
            EXPECT_EQ(boxes.m_requests[0].nType, static_cast<UINT>(MB_OK));
        }
        // A width of 0 would hide its column at every later opening.
        for (const wchar_t* width : {L"CustomPropNameWidth", L"CustomPropValueWidth"}) {
            EXPECT_NE(storedWidth(width), std::optional<DWORD>(0)) << testing::PrintToString(std::wstring(width));
        }
    }
};

TEST_F(HostFailureTable, EachFailingHostCallInEachPhase) {
    for (const Phase phase :
         {Phase::load, Phase::unload, Phase::dependencies, Phase::save, Phase::dwgpropsOk, Phase::dwgpropsCancel}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.fault) + " during " + nameOf(phase));
            run(c, phase);
        }
    }
}

// The source before the command may be the host's, none, or the module's library itself,
// which the command then has no need to switch.
TEST_F(HostFailureTable, DwgpropsPutsBackWhicheverResourceSourceWasCurrent) {
    korvex::Drawing& drawing = tableDrawing(kBefore);
    ASSERT_TRUE(korvex::Documents::instance().saveAs(drawing, m_folder.file(L"plan.dwg")));
    ModuleUnderTest module;
    ASSERT_TRUE(module.mapped());
    ASSERT_EQ(module.send(KxRx::kInitAppMsg), KxRx::kRetOK);
    const HINSTANCE library = AfxFindDialogTemplate(IDD_PROPERTIES).hInstance;
    ASSERT_NE(library, nullptr);
    for (const HINSTANCE previous : {::GetModuleHandleW(nullptr), HINSTANCE{}, library}) {
        SCOPED_TRACE(testing::PrintToString(static_cast<const void*>(previous)));
        dwgprops(kCommits, IDOK, previous);
    }
    EXPECT_EQ(drawing.data().summary.title, kEditedTitle);
    EXPECT_EQ(module.send(KxRx::kUnloadAppMsg), KxRx::kRetOK);
}

}  // namespace
