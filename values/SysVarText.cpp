#include "values/SysVarText.h"

#include <cwchar>

#include "host/kxdbConversion.h"
#include "host/kxed.h"
#include "host/resbuf.h"
#include "host/KxOwnership.h"

namespace vorlik {

namespace {

wchar_t g_text[kSysVarTextLength];

// Strings that do not fit are dropped whole: a cut folder or file name would name another
// file.
void CopyWhole(const wchar_t* value) {
    if (value != nullptr && ::wcsnlen(value, kSysVarTextLength) < kSysVarTextLength) {
        std::wcsncpy(g_text, value, kSysVarTextLength);
    }
}

}  // namespace

const wchar_t* SysVarText(const wchar_t* name) {
    g_text[0] = L'\0';
    resbuf result{};
    if (kxedGetVar(name, &result) != RTNORM) {
        return g_text;
    }
    switch (result.restype) {
        case RTREAL:
            kxdbRToS(result.resval.rreal, -1, -1, g_text, kSysVarTextLength);
            break;
        case RTANG:
            kxdbAngToS(result.resval.rreal, -1, -1, g_text, kSysVarTextLength);
            break;
        case RTSHORT:
            std::swprintf(g_text, kSysVarTextLength, L"%d", static_cast<int>(result.resval.rint));
            break;
        case RTLONG:
            std::swprintf(g_text, kSysVarTextLength, L"%ld", static_cast<long>(result.resval.rlong));
            break;
        case RTSTR: {
            const Kx::KorxText value(result.resval.rstring);
            CopyWhole(value.get());
            break;
        }
        default:
            break;
    }
    // The host's conversions promise a terminated text; the buffer is shared by every caller,
    // so it stays terminated even if one does not keep that promise.
    g_text[kSysVarTextLength - 1] = L'\0';
    return g_text;
}

}  // namespace vorlik
