#pragma once
#include <string>
#include "host/KxDbDatabaseSummaryInfo.h"
#include "host/KxOwnership.h"
#include "host/kxed.h"

namespace kxtest {

// A host text copied and released with the function its call prescribes.
inline std::wstring takeText(wchar_t* text) {
    const Kx::CrtText owner(text);
    return owner ? std::wstring(owner.get()) : std::wstring(L"(null)");
}
inline std::wstring takeKorxText(wchar_t* text) {
    const Kx::KorxText owner(text);
    return owner ? std::wstring(owner.get()) : std::wstring(L"(null)");
}

// A variable read as kxedGetVar gives it, its text released; status RTNORM or not.
struct VariableRead {
    int status;
    resbuf value;
    std::wstring text;  // for RTSTR
};
inline VariableRead readVariable(const wchar_t* name) {
    VariableRead read{};
    read.status = kxedGetVar(name, &read.value);
    if (read.status == RTNORM && read.value.restype == RTSTR) {
        read.text = takeKorxText(read.value.resval.rstring);
    }
    return read;
}

}  // namespace kxtest
