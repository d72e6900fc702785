#include "korvex/core/SystemVariables.h"

#include <windows.h>
#include <lmcons.h>
#include <map>
#include "korvex/core/Documents.h"
#include "korvex/core/HostClock.h"
#include "korvex/core/OwnershipAccount.h"

namespace korvex::variables {
namespace {

std::map<std::wstring, Value> defaults() {
    return {
        {L"PROJECTNAME", Value::ofText(L"")}, {L"TEXTSIZE", Value::ofReal(2.5)},
        {L"SNAPANG", Value::ofAngle(0.0)},    {L"LUNITS", Value::ofShort(2)},
        {L"LUPREC", Value::ofShort(4)},       {L"AUNITS", Value::ofShort(0)},
        {L"AUPREC", Value::ofShort(0)},       {L"INSBASE", Value::ofPoint(0.0, 0.0, 0.0)},
    };
}

// The writable variables' values.
std::map<std::wstring, Value>& writable() {
    static std::map<std::wstring, Value> values = defaults();
    return values;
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
        return Value::ofText(windowsUserName());
    }
    if (name == L"MILLISECS") {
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

std::wstring canonicalName(const std::wstring& name) {
    std::wstring folded = name;
    for (wchar_t& c : folded) {
        if (c >= L'a' && c <= L'z') {
            c = static_cast<wchar_t>(c - L'a' + L'A');
        }
    }
    return folded;
}

std::optional<Value> get(const std::wstring& name) {
    const std::wstring key = canonicalName(name);
    if (auto found = writable().find(key); found != writable().end()) {
        return found->second;
    }
    return computed(key);
}

bool set(const std::wstring& name, const Value& value) {
    auto found = writable().find(canonicalName(name));
    if (found == writable().end() || found->second.type != value.type) {
        return false;
    }
    found->second = value;
    return true;
}

void resetToDefaults() {
    writable() = defaults();
}

void writeTo(const Value& value, resbuf& result) {
    result.rbnext = nullptr;
    result.restype = value.type;
    switch (value.type) {
        case RTREAL:
        case RTANG:
            result.resval.rreal = value.real;
            break;
        case RTSHORT:
            result.resval.rint = value.shortValue;
            break;
        case RTLONG:
            result.resval.rlong = value.longValue;
            break;
        case RTSTR:
            result.resval.rstring = ownership::handOut(value.text, ownership::Release::korxFree);
            break;
        default:
            for (std::size_t i = 0; i < 3; ++i) {
                result.resval.rpoint[i] = value.point[i];
            }
            break;
    }
}

}  // namespace korvex::variables
