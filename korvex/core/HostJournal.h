#pragma once
#include <string>
#include <vector>
#include "host/KxExport.h"

// A journal of the calls that a module makes into the host, for tests. Each entry is the
// call's name with its arguments as text, "name(arg, arg)"; a drawing appears by its
// journal name ("db#1", see korvex::Drawing::journalName). Recording is off until a test
// starts it, so the host application never grows an unbounded log.
namespace korvex::journal {

KXCORE_API void start();
KXCORE_API void stop();
KXCORE_API void clear();
KXCORE_API std::vector<std::wstring> entries();
// Whether entries are being added: a caller may leave out work that only the journal needs.
KXCORE_API bool recording();

// Host side: adds an entry while recording is on.
KXCORE_API void record(const wchar_t* call, std::initializer_list<std::wstring> args = {});

}  // namespace korvex::journal
