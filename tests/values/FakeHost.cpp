/*
 * Plays the host for the code under test from one shared FakeHost object. Each service reads its
 * scripted answer there and leaves a record of what it was asked, so a test fills in the answers
 * first, runs the code and then reads the records. Texts handed out by kxedGetVar stay listed as
 * outstanding until korx_free gets them back, which lets a test find leaks and wrong releases.
 */
#include "tests/values/FakeHost.h"

#include <cstdlib>
#include <cwchar>

#include "host/KxDbDatabaseSummaryInfo.h"
#include "host/korx_free.h"
#include "host/kxdbConversion.h"
#include "host/kxed.h"

namespace {

// The size has one character added for the terminator, which the copy includes. Registering the
// pointer is what lets korx_free recognise it later.
wchar_t* NewText(const std::wstring& text) {
    auto* copy = static_cast<wchar_t*>(std::malloc((text.size() + 1) * sizeof(wchar_t)));
    std::wmemcpy(copy, text.c_str(), text.size() + 1);
    TheFakeHost().textsOutstanding.insert(copy);
    return copy;
}

int Convert(bool angle, double value, int unit, int precision, wchar_t* buffer, std::size_t bufferLength) {
    FakeHost& host = TheFakeHost();
    host.conversions.push_back({angle, value, unit, precision, bufferLength});
    // With no room at all, even the empty text below would be written past the buffer, so this
    // test comes first.
    if (bufferLength == 0) {
        return RTERROR;
    }
    buffer[0] = L'\0';
    // The terminator needs a place too: a text of 8 characters fails with a buffer of 8 and fits
    // in one of 9. A failed call leaves the empty text written above.
    if (host.conversionStatus != RTNORM || host.conversionText.size() >= bufferLength) {
        return RTERROR;
    }
    std::wmemcpy(buffer, host.conversionText.c_str(), host.conversionText.size() + 1);
    return RTNORM;
}

bool RefusedCharacter(wchar_t c) {
    return c < 0x20 || c == 0x7F || std::wcschr(L"<>/\\\":;?*|=`", c) != nullptr;
}

}  // namespace

FakeHost& TheFakeHost() {
    static FakeHost host;
    return host;
}

int kxedGetVar(const wchar_t* varName, resbuf* result) {
    FakeHost& host = TheFakeHost();
    // Recorded before the lookup, so a name that is not readable shows up in the list as well.
    host.variablesRead.emplace_back(varName);
    const auto found = host.variables.find(varName);
    if (found == host.variables.end()) {
        return RTERROR;
    }
    const FakeVariable& variable = found->second;
    result->rbnext = nullptr;
    result->restype = variable.type;
    switch (variable.type) {
    case RTREAL:
    case RTANG: result->resval.rreal = variable.real; break;
    case RTSHORT: result->resval.rint = static_cast<short>(variable.integer); break;
    case RTLONG: result->resval.rlong = variable.integer; break;
    case RTSTR: result->resval.rstring = NewText(variable.text); break;
    default:
        result->resval.rpoint[0] = result->resval.rpoint[1] = result->resval.rpoint[2] = variable.real;
        break;
    }
    return RTNORM;
}

int kxdbRToS(double value, int unit, int precision, wchar_t* buffer, std::size_t bufferLength) {
    return Convert(false, value, unit, precision, buffer, bufferLength);
}

int kxdbAngToS(double value, int unit, int precision, wchar_t* buffer, std::size_t bufferLength) {
    return Convert(true, value, unit, precision, buffer, bufferLength);
}

void korx_free(void* text) {
    if (text == nullptr) {
        return;
    }
    FakeHost& host = TheFakeHost();
    // erase gives 0 for a pointer that was never handed out and for one already released. Either
    // is counted and not freed, so a double release shows as a number in the test instead of
    // damaging the heap.
    if (host.textsOutstanding.erase(text) == 0) {
        ++host.foreignReleases;
        return;
    }
    std::free(text);
}

Kx::ErrorStatus kxdbValidateCustomSummaryInfoKey(const wchar_t* key, const KxDbDatabaseSummaryInfo* info) {
    FakeHost& host = TheFakeHost();
    host.keysJudged.push_back({key, info});
    if (host.keyStatus) {
        return *host.keyStatus;
    }
    const std::wstring name(key);
    if (name.empty()) {
        return Kx::eEmptyName;
    }
    for (wchar_t c : name) {
        if (RefusedCharacter(c)) {
            return Kx::eInvalidNameCharacters;
        }
    }
    return Kx::eOk;
}
