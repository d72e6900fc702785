#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace kxtest {

// What the module has left in the host, seen from the host's side.
struct Registrations {
    int commands = 0;                // DWGPROPS on the command stack
    std::wstring localName;          // its local name, when there is one
    bool service = false;            // "KorxSummaryInfoUI" in the service dictionary
    bool reactorHearsSaves = false;  // a save of a drawing reaches the module's SaveHook
    int resourceSearchEntries = 0;   // entries of the framework's resource search

    bool operator==(const Registrations&) const = default;
};

// For test failure messages.
void PrintTo(const Registrations& registrations, std::ostream* out);

// Before a load and after an unload.
inline const Registrations kNothingRegistered{0, L"", false, false, 0};
// After one load with the genuine resource library.
inline const Registrations kRegisteredOnce{1, L"DWGPROPS", true, true, 1};

// Looks without leaving anything in the journal, and leaves the host's registrations and
// drawings as it found them, the journal recording or not as before.
Registrations registrations();

// The journal's text for an application value, as the host writes it.
std::wstring journalId(const void* appId);

// The journal since it was last cleared.
std::vector<std::wstring> journalEntries();
void clearJournal();

}  // namespace kxtest
