/*
 * Turns the refused lines of a paste into one block of text, a line for each up to the listing
 * limit, and shows it under a title and a summary of how many lines were taken.
 */
#include "values/PasteReport.h"

#include <algorithm>
#include <string>

#include "framework/SafeFormat.h"
#include "framework/StringResource.h"
#include "host/KxStandardTaskDialog.h"
#include "resources/resource.h"
#include "values/BoundedText.h"
#include "values/TaskDialogOwner.h"

namespace vorlik {
namespace {

// A refused name is shown on its line of the list: one line, short enough to read.
constexpr std::size_t kShownNameCharacters = 60;

std::wstring RefusalOf(const RefusedLine& refused) {
    if (refused.check == CustomNameCheck::kNameEmpty) {
        return AfxFormatStringN(IDS_PASTE_LINE_EMPTY_NAME, refused.line);
    }
    // Every reason other than an empty name ends up here, so a new kind of refusal would be
    // reported as unsupported characters until it gets its own branch.
    return AfxFormatStringN(IDS_PASTE_LINE_UNSUPPORTED_CHARACTERS, refused.line,
                            BoundedText(refused.name, kShownNameCharacters, 1));
}

}  // namespace

void ReportRefusedLines(int lines, int taken, std::span<const RefusedLine> refused) {
    if (refused.empty()) {
        return;
    }
    std::wstring details;
    const std::size_t listed = std::min<std::size_t>(refused.size(), kListedRefusedLines);
    for (std::size_t i = 0; i < listed; ++i) {
        details += RefusalOf(refused[i]);
        details += L'\n';
    }
    // With 23 refusals, 20 are listed and the last line counts the other 3. With 20 or fewer
    // nothing follows, so the final line break is dropped; the early return for no refusals
    // guarantees there is one.
    if (listed < refused.size()) {
        details += AfxFormatStringN(IDS_PASTE_MORE_REFUSED, static_cast<int>(refused.size() - listed));
    } else {
        details.pop_back();
    }
    const std::wstring title = AfxLoadString(IDS_PASTE_TITLE);
    const std::wstring summary = AfxFormatStringN(IDS_PASTE_SUMMARY, taken, lines);
    CKxStandardTaskDialog::ShowItemsNotTakenDialog(title.c_str(), summary.c_str(), details.c_str(), TaskDialogOwner());
}

}  // namespace vorlik
