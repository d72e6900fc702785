/*
 * Resolves system variables by name for the host and, through kxedGetVar, for modules. Names are
 * folded to upper case, then looked up in layers held in one shared store: seam overrides first,
 * then the writable values, then values computed at the moment of reading. kxedGetVar turns the
 * resulting Value into a resbuf, and a string result becomes a text the receiver must release. The
 * store has no lock of its own.
 */
#include "korvex/core/SystemVariables.h"

#include <windows.h>
#include <lmcons.h>
#include <map>
#include <set>
#include "host/kxed.h"
#include "korvex/core/Documents.h"
#include "korvex/core/HostClock.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/OwnershipAccount.h"
#include "korvex/core/SeamState.h"

namespace korvex::variables {
namespace {

// Folds only a to z, so the result does not depend on the locale; other letters must match
// exactly.
std::wstring upper(const std::wstring& name) {
    std::wstring folded = name;
    for (wchar_t& c : folded) {
        if (c >= L'a' && c <= L'z') {
            c = static_cast<wchar_t>(c - L'a' + L'A');
        }
    }
    return folded;
}

std::map<std::wstring, Value> defaults() {
    return {
        {L"PROJECTNAME", Value::ofText(L"")}, {L"TEXTSIZE", Value::ofReal(2.5)},
        {L"SNAPANG", Value::ofAngle(0.0)},    {L"LUNITS", Value::ofShort(2)},
        {L"LUPREC", Value::ofShort(4)},       {L"AUNITS", Value::ofShort(0)},
        {L"AUPREC", Value::ofShort(0)},       {L"INSBASE", Value::ofPoint(0.0, 0.0, 0.0)},
    };
}

// Keys in all four containers are upper case; a name inserted without upper() would not be found.
struct Store {
    std::map<std::wstring, Value> writable = defaults();
    std::map<std::wstring, Value> forced;
    std::set<std::wstring> unreadable;
    std::set<std::wstring> nullText;
};

Store& store() {
    static Store theStore;
    return theStore;
}

std::wstring windowsUserName() {
    wchar_t name[UNLEN + 1];
    DWORD length = UNLEN + 1;
    // On success length counts the terminator: for a four-letter name it is 5, so 4 characters are
    // taken. A failure gives an empty text.
    return GetUserNameW(name, &length) && length > 0 ? std::wstring(name, length - 1) : std::wstring();
}

std::optional<Value> computed(const std::wstring& name) {
    if (name == L"LOGINNAME") {
        // The argument of value_or is evaluated first, so Windows is asked even when the seam
        // supplies a name.
        return Value::ofText(seamState().loginName.value_or(windowsUserName()));
    }
    if (name == L"MILLISECS") {
        // Keeps the low 32 bits and reads them as signed: 3,000,000,000 ms becomes -1,294,967,296.
        // Callers measuring a span must allow for the wrap.
        return Value::ofLong(static_cast<std::int32_t>(static_cast<std::uint32_t>(clock::steadyMilliseconds())));
    }
    if (name == L"DWGPREFIX" || name == L"DWGNAME" || name == L"DWGTITLED") {
        const Drawing* working = Documents::instance().working();
        if (working == nullptr) {
            return std::nullopt;
        }
        if (name == L"DWGTITLED") {
            return Value::ofShort(working->path().empty() ? 0 : 1);
        }
        return Value::ofText(name == L"DWGNAME" ? working->fileName() : working->folder());
    }
    return std::nullopt;
}

}  // namespace

// The order of the lookups is the precedence: unreadable beats forced, forced beats writable, and
// computed() is tried last. Null-text names are not considered here; kxedGetVar handles them.
std::optional<Value> get(const std::wstring& name) {
    const std::wstring key = upper(name);
    if (store().unreadable.contains(key)) {
        return std::nullopt;
    }
    if (auto found = store().forced.find(key); found != store().forced.end()) {
        return found->second;
    }
    if (auto found = store().writable.find(key); found != store().writable.end()) {
        return found->second;
    }
    return computed(key);
}

bool set(const std::wstring& name, const Value& value) {
    auto found = store().writable.find(upper(name));
    // The type must match exactly: LUNITS holds a short, so a real 2.0 is refused. Computed and
    // purely forced names are not in this map and are refused too.
    if (found == store().writable.end() || found->second.type != value.type) {
        return false;
    }
    // While the name is also forced, get() goes on returning the forced value; this one shows once
    // the seams are cleared.
    found->second = value;
    return true;
}

void resetToDefaults() {
    // Seam settings are untouched, so a forced variable still reads as forced.
    store().writable = defaults();
}

void force(const std::wstring& name, const Value& value) {
    store().forced[upper(name)] = value;
}

void makeUnreadable(const std::wstring& name, bool unreadable) {
    if (unreadable) {
        store().unreadable.insert(upper(name));
    } else {
        store().unreadable.erase(upper(name));
    }
}

void giveNullText(const std::wstring& name) {
    store().nullText.insert(upper(name));
}

bool givesNullText(const std::wstring& name) {
    return store().nullText.contains(upper(name));
}

// Values changed through set() stay; resetToDefaults() is what restores those.
void clearSeams() {
    store().forced.clear();
    store().unreadable.clear();
    store().nullText.clear();
}

}  // namespace korvex::variables

int kxedGetVar(const wchar_t* varName, resbuf* result) {
    korvex::journal::record(L"kxedGetVar", {varName != nullptr ? varName : L"(null)"});
    // A failing call returns before result is written, so the caller's buffer keeps what it held.
    if (varName == nullptr || result == nullptr || korvex::refuses(korvex::seams::Call::getVariable)) {
        return RTERROR;
    }
    // Tested before get(), so null text wins even over a variable made unreadable, and over its
    // real type.
    if (korvex::variables::givesNullText(varName)) {
        result->rbnext = nullptr;
        result->restype = RTSTR;
        result->resval.rstring = nullptr;
        return RTNORM;
    }
    const std::optional<korvex::variables::Value> value = korvex::variables::get(varName);
    if (!value) {
        return RTERROR;
    }
    result->rbnext = nullptr;
    result->restype = value->type;
    switch (value->type) {
        case RTREAL:
        case RTANG:
            result->resval.rreal = value->real;
            break;
        case RTSHORT:
            result->resval.rint = value->shortValue;
            break;
        case RTLONG:
            result->resval.rlong = value->longValue;
            break;
        case RTSTR:
            // A new allocation for each read, to be released with korx_free; an empty value still
            // yields a text, not null.
            result->resval.rstring = korvex::ownership::handOut(value->text, korvex::ownership::Release::korxFree);
            break;
        // Takes RT3DPOINT and any type not listed above, copying all three coordinates.
        default:
            for (std::size_t i = 0; i < 3; ++i) {
                result->resval.rpoint[i] = value->point[i];
            }
            break;
    }
    return RTNORM;
}
