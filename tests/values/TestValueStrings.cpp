#include "tests/values/TestValueStrings.h"

#include <windows.h>

#include <set>
#include <type_traits>

#include "values/ValueStrings.h"

namespace {

std::set<unsigned>& Withheld() {
    static std::set<unsigned> ids;
    return ids;
}

// Hands out the next argument when its kind is the one the conversion wants.
template <typename Kind>
const Kind* Next(std::initializer_list<StringArgument>::iterator& next,
                 std::initializer_list<StringArgument>::iterator end) {
    if (next == end) {
        return nullptr;
    }
    return std::get_if<Kind>(&*next++);
}

}  // namespace

void WithholdString(unsigned id) {
    Withheld().insert(id);
}

void RestoreStrings() {
    Withheld().clear();
}

std::wstring LoadValueString(unsigned id) {
    if (Withheld().contains(id)) {
        return std::wstring();
    }
    const wchar_t* text = nullptr;
    const int length = LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring();
}

// Only %s, %d and %%, each conversion matched with an argument of its kind, and every argument
// used: a string that does not match its arguments gives the empty text, as the UI framework's
// formatter does.
std::wstring FormatValueString(unsigned id, std::initializer_list<StringArgument> arguments) {
    const std::wstring format = LoadValueString(id);
    std::wstring text;
    auto next = arguments.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != L'%') {
            text += format[i];
            continue;
        }
        const wchar_t conversion = i + 1 < format.size() ? format[++i] : L'\0';
        if (conversion == L'%') {
            text += L'%';
        } else if (conversion == L's') {
            const auto* argument = Next<std::wstring_view>(next, arguments.end());
            if (argument == nullptr) {
                return std::wstring();
            }
            text += *argument;
        } else if (conversion == L'd') {
            const auto* argument = Next<int>(next, arguments.end());
            if (argument == nullptr) {
                return std::wstring();
            }
            text += std::to_wstring(*argument);
        } else {
            return std::wstring();
        }
    }
    return next == arguments.end() ? text : std::wstring();
}
