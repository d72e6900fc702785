#include "korvex/core/SystemMessage.h"

#include <windows.h>
#include "korvex/core/MessageInserts.h"

namespace korvex {

std::wstring systemMessage(unsigned long error) {
    wchar_t text[512];
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                                  static_cast<DWORD>(std::size(text)), nullptr);
    while (length > 0 && (text[length - 1] == L'\n' || text[length - 1] == L'\r' || text[length - 1] == L' ' ||
                          text[length - 1] == L'.')) {
        --length;
    }
    if (length == 0) {
        return L"system error " + std::to_wstring(error);
    }
    return std::wstring(text, length);
}

std::wstring systemMessage(unsigned long error, const std::wstring& subject) {
    // The words are fetched with their inserts untouched (the system's own substitution reads
    // as many values as the text asks for, whatever was passed) and filled in here.
    return withInserts(systemMessage(error), {subject});
}

}  // namespace korvex
