/*
 * Collects the texts of calls in one shared list guarded by a lock. Starting and stopping only
 * switch the recording flag; earlier entries stay until clear, so a test that wants a fresh list
 * has to clear it.
 */
#include "korvex/core/HostJournal.h"

#include <atomic>
#include <mutex>

namespace korvex::journal {
namespace {

struct Journal {
    std::mutex lock;
    // Read without the lock by every call into the host, which records nothing as a rule.
    std::atomic<bool> recording = false;
    std::vector<std::wstring> entries;
};

Journal& theJournal() {
    static Journal journal;
    return journal;
}

}  // namespace

void start() {
    std::scoped_lock guard(theJournal().lock);
    theJournal().recording = true;
}

void stop() {
    std::scoped_lock guard(theJournal().lock);
    theJournal().recording = false;
}

void clear() {
    std::scoped_lock guard(theJournal().lock);
    theJournal().entries.clear();
}

std::vector<std::wstring> entries() {
    std::scoped_lock guard(theJournal().lock);
    // This is a copy made under the lock, so the caller can walk through it while other threads go
    // on recording.
    return theJournal().entries;
}

bool recording() {
    return theJournal().recording;
}

void record(const wchar_t* call, std::initializer_list<std::wstring> args) {
    Journal& journal = theJournal();
    // Leaving before any text is built keeps the idle case cheap. A stop that comes after this
    // check does not hold back the entry being made.
    if (!journal.recording) {
        return;
    }
    std::wstring entry = call;
    entry += L'(';
    bool first = true;
    for (const std::wstring& arg : args) {
        if (!first) {
            entry += L", ";
        }
        entry += arg;
        first = false;
    }
    entry += L')';
    // The text is finished before the lock is taken, so other threads wait only for the push_back.
    // A call without arguments is entered as "name()".
    std::scoped_lock guard(journal.lock);
    journal.entries.push_back(std::move(entry));
}

}  // namespace korvex::journal
