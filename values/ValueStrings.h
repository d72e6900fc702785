#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// The module's texts by string number (resources/resource.h), from its resource library.
// These two are all that the value texts need of the UI framework's string loading and
// formatting. They are declared here and defined by whoever links this library (the module
// binds them to the framework, in vorlik_value_bindings), so values/ carries no window or
// resource code.

// One argument of a format string: a text for %s, an integer for %d.
using StringArgument = std::variant<std::wstring_view, int>;

// The string, or the empty text when the resource library has no such string.
std::wstring LoadValueString(unsigned id);

// The string used as a printf-style format with the arguments in order, or the empty text
// when the string is missing or its conversions do not match the arguments.
std::wstring FormatValueString(unsigned id, std::initializer_list<StringArgument> arguments);
