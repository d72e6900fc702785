#pragma once
#include <cstddef>
#include <string>
#include <vector>
#include "host/KxExport.h"

// The host's account of everything it hands out that the receiver must release: every text
// (a new allocation, to be released with korx_free or with the standard free, as the host
// interface says for each call) and every summary-information object.
//
// Texts are allocated from the C runtime heap, each with the account's copy of it behind its
// terminator in the same block, for the reports. korx_free is the host's own; the standard
// free of every non-system module in the process is routed through the account by patching
// the module's import of free (see FreeHook.h), so both releases are seen. A released text is
// kept a while, overwritten: its address cannot be reused meanwhile, so a second release of it
// is recognised for what it is. The last kQuarantinedTexts released texts are kept (and the
// newest one whatever its size, older ones only within kQuarantinedCharacters in all); an
// older one is given back to the heap and forgotten, so the account does not grow with a long
// session. reset() gives them all back.
namespace korvex::ownership {

enum class Release { korxFree, crtFree };

inline constexpr std::size_t kQuarantinedTexts = 4096;
inline constexpr std::size_t kQuarantinedCharacters = 1 << 20;

struct TextState {
    bool known = false;  // handed out by the host since the last reset, and live or still kept
    Release expected = Release::crtFree;
    int releases = 0;  // how often it was released, with either function
    Release firstReleasedBy = Release::crtFree;
};

struct KXCORE_API Report {
    std::size_t textsHandedOut = 0;
    std::vector<std::wstring> leakedTexts;  // still live, by their contents
    std::size_t liveSummaryInfos = 0;
    std::vector<std::wstring> faults;  // double or mismatched releases, foreign pointers

    bool clean() const { return leakedTexts.empty() && liveSummaryInfos == 0 && faults.empty(); }
    std::wstring describe() const;
};

// What the account holds now.
KXCORE_API Report report();
KXCORE_API TextState stateOf(const void* text);
// Forgets every text and fault and releases the kept memory of released texts. Live texts are
// forgotten, not released: their holders may still use them. The summary-object count stays,
// as those objects are still alive.
KXCORE_API void reset();

// Host side (not exported): hand out a copy of text, to be released as expected.
wchar_t* handOut(const std::wstring& text, Release expected);
void summaryInfoCreated();
void summaryInfoDeleted();
// The release paths: korx_free, and the standard free as routed by the hook. Returns false
// when the address is not the account's, so the caller releases it as usual.
bool release(void* text, Release by);

}  // namespace korvex::ownership
