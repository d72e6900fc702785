#pragma once
#include <string>

// A text of kxui.dll's own string table; empty when it is missing.
std::wstring OwnString(unsigned id);
// The text with its first "%1" replaced by `insert`. The texts are kxui.dll's own, so no
// formatter ever sees them: a plain replacement is all they need.
std::wstring OwnStringWith(unsigned id, const std::wstring& insert);
