#pragma once
#include <string>

class KxDbDatabase;

namespace korvex {

// How the journal writes a text a call was given: as it is, or ifNull for none.
std::wstring journalText(const wchar_t* text, const wchar_t* ifNull = L"(null)");
// How the journal names a database: the open drawing's journal name ("db#1"), "(null)", or
// "(not a drawing)" for any other address.
std::wstring journalNameOf(const KxDbDatabase* db);

}  // namespace korvex
