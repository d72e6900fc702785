#include "values/ValueStrings.h"

#include <vector>

#include "framework/SafeFormat.h"
#include "framework/StringResource.h"

// The value texts' strings come through the framework's resource search, so they are found
// in the module's resource library while the module is loaded.
std::wstring LoadValueString(unsigned id) {
    return AfxLoadString(id);
}

// The resource library can be replaced (a translation), so its format strings are outside
// input: the framework's formatter checks each against the arguments and gives the empty
// text when they do not match. That is the one check; nothing here formats on its own.
std::wstring FormatValueString(unsigned id, std::initializer_list<StringArgument> arguments) {
    std::vector<AfxFormatArg> converted;
    converted.reserve(arguments.size());
    for (const StringArgument& argument : arguments) {
        converted.push_back(std::visit([](auto value) { return AfxFormatArg(value); }, argument));
    }
    return AfxFormatText(AfxLoadString(id), converted);
}
