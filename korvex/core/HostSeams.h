#pragma once
#include <cstdint>
#include <string>
#include "host/KxDbDate.h"
#include "host/KxExport.h"
#include "host/KxStatus.h"
#include "korvex/core/SystemVariables.h"

class KxDbDatabase;

// Switches with which a test makes the host behave as it does only in trouble. The host
// application never sets them; reset() turns every one off.
namespace korvex::seams {

enum class SummaryInfoFailure {
    none,
    refuse,            // kxdbGetSummaryInfo fails and hands out nothing
    refuseHandingOut,  // kxdbGetSummaryInfo fails, yet hands out an object all the same
};
KXCORE_API void failSummaryInfo(SummaryInfoFailure failure);
// kxdbPutSummaryInfo fails and writes nothing.
KXCORE_API void failCommit(bool fail = true);
// kxedGetVar of the variable fails.
KXCORE_API void makeUnreadable(const std::wstring& variable, bool unreadable = true);
// LOGINNAME gives this name instead of the Windows user name.
KXCORE_API void setLoginName(const std::wstring& name);
// The variable gives this value, whatever the host would give; also defines new variables.
KXCORE_API void forceVariable(const std::wstring& name, const variables::Value& value);
// kxdbValidateCustomSummaryInfoKey judges every name with this status, whatever its rule
// would say.
KXCORE_API void forceKeyCheckStatus(Kx::ErrorStatus status);
// The system registry holds a stranger under key: an object of another class (a service), or
// one whose isA gives no class at all. The host keeps using its own object meanwhile.
enum class Stranger { otherClass, noClass };
KXCORE_API void placeForeignObject(const std::wstring& key, Stranger stranger = Stranger::otherClass);
// The system registry holds nothing under key; the host keeps using its own object meanwhile.
KXCORE_API void removeObject(const std::wstring& key);

// Host calls that a test can make fail. Refused, each answers as it does in trouble and
// changes nothing; out of memory, each throws std::bad_alloc before it changes anything (the
// command-line calls, which promise a status, answer RTERROR then too).
enum class Call {
    sysRegistry,          // kxrxSysRegistry: no registry
    registerService,      // kxrxRegisterService: null
    addCommand,           // the command stack's addCommand: eNotApplicable, no command added
    removeGroup,          // the command stack's removeGroup: eNotApplicable, nothing removed
    addReactor,           // the editor's addReactor: nothing attached
    registerAppMdiAware,  // kxrxRegisterAppMDIAware: eNotApplicable
    lockApplication,      // kxrxLockApplication: false
    unlockApplication,    // kxrxUnlockApplication: false
    setLastSavedBy,       // a summary object's setLastSavedBy: eNotApplicable, the field kept
    getSummaryInfo,       // kxdbGetSummaryInfo: eNotApplicable, nothing handed out
    putSummaryInfo,       // kxdbPutSummaryInfo: eNotApplicable, nothing written
    getVariable,          // kxedGetVar of any variable: RTERROR
    getSummaryText,       // a summary object's text getters: eNotApplicable, an empty text handed out
    setSummaryText,       // its setters of title, subject, author, keywords, comments: eNotApplicable
    getCustomInfo,        // its getCustomSummaryInfo: eNotApplicable, empty texts handed out
    getHyperlinkBase,     // a drawing's getHyperlinkBase: eNotApplicable, an empty text handed out
    setHyperlinkBase,     // a drawing's setHyperlinkBase: eNotApplicable, the hyperlink base kept
    getString,            // kxedGetString: RTERROR, nothing asked and nothing handed out
    print,                // kxedPrint: RTERROR, nothing written
    failCommand,          // kxedFail: RTERROR, nothing written, the command not failed
};
enum class CallFailure { none, refuse, outOfMemory };
KXCORE_API void failCall(Call call, CallFailure failure = CallFailure::refuse);

// kxedGetVar of the variable answers RTNORM with a string value that is null.
KXCORE_API void giveNullText(const std::wstring& variable);
// Every summary object's database() answers db (null or another drawing) instead of its own.
KXCORE_API void redirectSummaryDatabase(KxDbDatabase* db);
// Dates and editing time follow a clock that stands at now until advanced.
KXCORE_API void freezeClock(const KxDbDate& now);
KXCORE_API void advanceClock(std::int64_t milliseconds);

// Every switch off, the registry's own objects back under their keys, the real clock, the
// system variables at their start values.
KXCORE_API void reset();

}  // namespace korvex::seams
