#include "korvex/core/OwnershipAccount.h"

#include <cstdlib>
#include <cwchar>
#include <deque>
#include <mutex>
#include <unordered_map>
#include "host/korx_free.h"
#include "korvex/core/FreeHook.h"
#include "korvex/core/HostJournal.h"

namespace korvex::ownership {
namespace {

const wchar_t* functionName(Release r) {
    return r == Release::korxFree ? L"korx_free" : L"free";
}

struct Record {
    // The account's own copy of the text, which lies in the same block as the receiver's,
    // behind its terminator: one allocation a text, and the copy outlives the overwriting of
    // the receiver's part at its release.
    const wchar_t* copy;
    std::size_t length;
    Release expected;
    int releases = 0;
    Release firstReleasedBy = Release::crtFree;

    std::wstring text() const { return std::wstring(copy, length); }
};

struct Account {
    std::mutex lock;
    // The live texts and the released ones still kept.
    std::unordered_map<const void*, Record> texts;
    // The released texts still kept, oldest first, and their length in all.
    std::deque<const void*> kept;
    std::size_t keptCharacters = 0;
    std::size_t handedOut = 0;
    std::size_t liveSummaryInfos = 0;
    std::vector<std::wstring> faults;
};

// Never destroyed: the routed free of other modules may still call in while the process
// shuts down, after this DLL's static objects are gone.
Account& account() {
    static Account* const theAccount = [] {
        auto* made = new Account;
        // A full quarantine and the texts of one large read in flight, without rehashing.
        made->texts.reserve(2 * kQuarantinedTexts);
        return made;
    }();
    return *theAccount;
}

// Gives the oldest kept texts back to the heap, and forgets them, until the others are within
// the bounds; the newest is always kept.
void trimKept(Account& a) {
    while (a.kept.size() > 1 && (a.kept.size() > kQuarantinedTexts || a.keptCharacters > kQuarantinedCharacters)) {
        const auto oldest = a.texts.find(a.kept.front());
        a.keptCharacters -= oldest->second.length;
        std::free(const_cast<void*>(oldest->first));
        a.texts.erase(oldest);
        a.kept.pop_front();
    }
}

std::wstring quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

}  // namespace

std::wstring Report::describe() const {
    std::wstring out;
    for (const std::wstring& leak : leakedTexts) {
        out += L"never released: " + quoted(leak) + L"\n";
    }
    if (liveSummaryInfos != 0) {
        out += L"summary-information objects never deleted: " + std::to_wstring(liveSummaryInfos) + L"\n";
    }
    for (const std::wstring& fault : faults) {
        out += fault + L"\n";
    }
    return out.empty() ? L"clean" : out;
}

Report report() {
    Account& a = account();
    std::scoped_lock guard(a.lock);
    Report r;
    r.textsHandedOut = a.handedOut;
    for (const auto& [address, record] : a.texts) {
        if (record.releases == 0) {
            r.leakedTexts.push_back(record.text());
        }
    }
    r.liveSummaryInfos = a.liveSummaryInfos;
    r.faults = a.faults;
    return r;
}

TextState stateOf(const void* text) {
    Account& a = account();
    std::scoped_lock guard(a.lock);
    auto found = a.texts.find(text);
    if (found == a.texts.end()) {
        return {};
    }
    return {true, found->second.expected, found->second.releases, found->second.firstReleasedBy};
}

void reset() {
    Account& a = account();
    std::scoped_lock guard(a.lock);
    for (const void* released : a.kept) {
        std::free(const_cast<void*>(released));
    }
    a.kept.clear();
    a.keptCharacters = 0;
    a.texts.clear();
    a.faults.clear();
    a.handedOut = 0;
}

wchar_t* handOut(const std::wstring& text, Release expected) {
    // Route the standard free of every module loaded by now, so that the receiver's release
    // reaches the account whichever module it is in.
    routeFreeOfLoadedModules();
    // The receiver's text, its terminator, then the account's copy with its own.
    const std::size_t length = text.size();
    auto* block = static_cast<wchar_t*>(std::malloc((2 * length + 2) * sizeof(wchar_t)));
    if (block == nullptr) {
        std::abort();
    }
    std::wmemcpy(block, text.c_str(), length + 1);
    std::wmemcpy(block + length + 1, text.c_str(), length + 1);
    Account& a = account();
    std::scoped_lock guard(a.lock);
    a.texts[block] = Record{block + length + 1, length, expected};
    ++a.handedOut;
    return block;
}

void summaryInfoCreated() {
    Account& a = account();
    std::scoped_lock guard(a.lock);
    ++a.liveSummaryInfos;
}

void summaryInfoDeleted() {
    Account& a = account();
    std::scoped_lock guard(a.lock);
    --a.liveSummaryInfos;
}

bool release(void* text, Release by) {
    Account& a = account();
    std::unique_lock guard(a.lock);
    auto found = a.texts.find(text);
    if (found == a.texts.end()) {
        return false;
    }
    Record& record = found->second;
    if (record.releases > 0) {
        a.faults.push_back(quoted(record.text()) + L" released again with " + functionName(by) +
                           L" after its release with " + functionName(record.firstReleasedBy));
    } else {
        record.firstReleasedBy = by;
        if (by != record.expected) {
            a.faults.push_back(quoted(record.text()) + L" released with " + functionName(by) +
                               L"; the host handed it out for " + functionName(record.expected));
        }
        // Kept a while so that the address is not reused; overwritten so that a use after
        // release shows.
        std::wmemset(static_cast<wchar_t*>(text), L'\xFFFD', record.length);
        a.kept.push_back(text);
        a.keptCharacters += record.length;
    }
    ++record.releases;
    // Copied for the journal only while a test records it.
    std::wstring journalled = journal::recording() ? record.text() : std::wstring();
    trimKept(a);
    guard.unlock();
    journal::record(functionName(by), {std::move(journalled)});
    return true;
}

}  // namespace korvex::ownership

void korx_free(void* text) {
    if (text == nullptr) {
        return;
    }
    if (!korvex::ownership::release(text, korvex::ownership::Release::korxFree)) {
        // Not a text of ours: releasing it could corrupt the heap, so it is only reported.
        korvex::ownership::Account& a = korvex::ownership::account();
        std::scoped_lock guard(a.lock);
        a.faults.push_back(L"korx_free of an address the host never handed out");
    }
}
