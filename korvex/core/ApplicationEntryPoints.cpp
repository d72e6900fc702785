// The calls with which a module finds the host's objects and tells the host about itself,
// where the module makes them: each is recorded in the journal and answers its seam, then
// does the host's work.
#include <sstream>
#include "host/KxDbHostApplicationServices.h"
#include "host/KxRxDictionary.h"
#include "host/KxRxService.h"
#include "korvex/core/Applications.h"
#include "korvex/core/HostApplicationServices.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/JournalText.h"
#include "korvex/core/SeamState.h"
#include "korvex/core/Services.h"
#include "korvex/core/SysRegistry.h"

namespace {

std::wstring idText(void* appId) {
    std::wostringstream text;
    text << appId;
    return text.str();
}

// Both lock calls, journaled under their own name.
bool setLocked(const wchar_t* call, korvex::seams::Call seam, void* appId, bool locked) {
    korvex::journal::record(call, {idText(appId)});
    return !korvex::refuses(seam) && korvex::applications::setLocked(appId, locked);
}

class RecordingHostApplicationServices final : public korvex::HostApplicationServices {
public:
    KxDbDatabase* workingDatabase() const override {
        KxDbDatabase* working = HostApplicationServices::workingDatabase();
        korvex::journal::record(L"workingDatabase", {korvex::journalNameOf(working)});
        return working;
    }
};

}  // namespace

KxRxDictionary* kxrxSysRegistry() {
    korvex::journal::record(L"kxrxSysRegistry");
    if (korvex::refuses(korvex::seams::Call::sysRegistry)) {
        return nullptr;
    }
    return &korvex::systemObjects().registry;
}

KxRxService* kxrxRegisterService(const wchar_t* serviceName) {
    const std::wstring name = korvex::journalText(serviceName, L"");
    korvex::journal::record(L"kxrxRegisterService", {name});
    if (korvex::refuses(korvex::seams::Call::registerService)) {
        return nullptr;
    }
    return korvex::registerService(name);
}

Kx::ErrorStatus kxrxRegisterAppMDIAware(void* appId) {
    korvex::journal::record(L"kxrxRegisterAppMDIAware", {idText(appId)});
    if (korvex::refuses(korvex::seams::Call::registerAppMdiAware)) {
        return Kx::eNotApplicable;
    }
    return korvex::applications::declareMdiAware(appId);
}

bool kxrxLockApplication(void* appId) {
    return setLocked(L"kxrxLockApplication", korvex::seams::Call::lockApplication, appId, true);
}

bool kxrxUnlockApplication(void* appId) {
    return setLocked(L"kxrxUnlockApplication", korvex::seams::Call::unlockApplication, appId, false);
}

KxDbHostApplicationServices* kxdbHostApplicationServices() {
    korvex::journal::record(L"kxdbHostApplicationServices");
    static RecordingHostApplicationServices services;
    return &services;
}
