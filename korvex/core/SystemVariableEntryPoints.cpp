// kxedGetVar, kxdbRToS and kxdbAngToS where a module calls them: each is recorded in the
// journal, and the variables are read as the seams make them, by the calls and by the
// conversions' current settings alike.
#include "host/kxdbConversion.h"
#include "host/kxed.h"
#include "korvex/core/Conversion.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/JournalText.h"
#include "korvex/core/SeamState.h"

namespace {

// What a caller asked of a conversion, buffer size included: a module that passes a size
// other than its buffer's would write past it.
std::wstring conversionArguments(double value, int unit, int precision, std::size_t bufferLength) {
    return korvex::conversion::fixedText(value, 6) + L", " + std::to_wstring(unit) + L", " +
           std::to_wstring(precision) + L", " + std::to_wstring(bufferLength);
}

}  // namespace

int kxedGetVar(const wchar_t* varName, resbuf* result) {
    korvex::journal::record(L"kxedGetVar", {korvex::journalText(varName)});
    if (varName == nullptr || result == nullptr || korvex::refuses(korvex::seams::Call::getVariable)) {
        return RTERROR;
    }
    if (korvex::readsAsNullText(varName)) {
        result->rbnext = nullptr;
        result->restype = RTSTR;
        result->resval.rstring = nullptr;
        return RTNORM;
    }
    const std::optional<korvex::variables::Value> value = korvex::readVariable(varName);
    if (!value) {
        return RTERROR;
    }
    korvex::variables::writeTo(*value, *result);
    return RTNORM;
}

int kxdbRToS(double value, int unit, int precision, wchar_t* buffer, std::size_t bufferLength) {
    korvex::journal::record(L"kxdbRToS", {conversionArguments(value, unit, precision, bufferLength)});
    return korvex::conversion::distance(value, unit, precision, buffer, bufferLength, &korvex::readVariable);
}

int kxdbAngToS(double value, int unit, int precision, wchar_t* buffer, std::size_t bufferLength) {
    korvex::journal::record(L"kxdbAngToS", {conversionArguments(value, unit, precision, bufferLength)});
    return korvex::conversion::angle(value, unit, precision, buffer, bufferLength, &korvex::readVariable);
}
