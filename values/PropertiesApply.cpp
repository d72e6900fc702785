#include "values/PropertiesApply.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/KxDbDatabase.h"

namespace vorlik {
namespace {

constexpr int kNoRow = -1;

// Which row stands for which of the information's entries. A row that names an entry the
// information does not hold, or one an earlier row already stands for, counts as added, so
// that no entry is ever written twice.
struct EntryClaims {
    std::vector<int> entryOfRow;  // as each row names it
    std::vector<int> rowOfEntry;  // kNoRow: the entry's row was deleted

    EntryClaims(const CustomRows& rows, int entries)
        : entryOfRow(static_cast<std::size_t>(std::max(rows.count(), 0))),
          rowOfEntry(static_cast<std::size_t>(entries), kNoRow) {
        for (std::size_t row = 0; row < entryOfRow.size(); ++row) {
            const int entry = rows.entryOf(static_cast<int>(row));
            entryOfRow[row] = entry;
            if (entry >= 0 && entry < entries && rowOfEntry[static_cast<std::size_t>(entry)] == kNoRow) {
                rowOfEntry[static_cast<std::size_t>(entry)] = static_cast<int>(row);
            }
        }
    }

    bool standsFor(std::size_t row) const {
        const int entry = entryOfRow[row];
        return entry >= 0 && entry < static_cast<int>(rowOfEntry.size()) &&
               rowOfEntry[static_cast<std::size_t>(entry)] == static_cast<int>(row);
    }
};

}  // namespace

void ApplyProperties(KxDbDatabaseSummaryInfo& info, const SummaryTexts& texts, CustomRows& rows) {
    info.setTitle(texts.title.c_str());
    info.setSubject(texts.subject.c_str());
    info.setAuthor(texts.author.c_str());
    info.setKeywords(texts.keywords.c_str());
    info.setComments(texts.comments.c_str());
    info.database()->setHyperlinkBase(texts.hyperlinkBase.c_str());

    const int entries = std::max(info.numCustomInfo(), 0);
    const EntryClaims claims(rows, entries);
    // An entry that stays moves down by the deleted ones below it.
    std::vector<int> place(static_cast<std::size_t>(entries), CustomRows::kNoEntry);
    int kept = 0;
    for (std::size_t entry = 0; entry < place.size(); ++entry) {
        if (claims.rowOfEntry[entry] != kNoRow) {
            place[entry] = kept++;
        }
    }
    // Highest first, so every index still names the entry it named when the rows were filled.
    for (int entry = entries - 1; entry >= 0; --entry) {
        if (place[static_cast<std::size_t>(entry)] == CustomRows::kNoEntry) {
            info.deleteCustomSummaryInfo(entry);
        }
    }

    // One pair of texts for every row: a list of thousands is read back without a text of
    // its own for each cell.
    std::wstring name;
    std::wstring value;
    int appended = kept;
    for (std::size_t row = 0; row < claims.entryOfRow.size(); ++row) {
        rows.read(static_cast<int>(row), name, value);
        int now = CustomRows::kNoEntry;
        if (claims.standsFor(row)) {
            now = place[static_cast<std::size_t>(claims.entryOfRow[row])];
            info.setCustomSummaryInfo(now, name.c_str(), value.c_str());
        } else if (!name.empty() || !value.empty()) {
            info.addCustomSummaryInfo(name.c_str(), value.c_str());
            now = appended++;
        }
        if (now != claims.entryOfRow[row]) {
            rows.setEntryOf(static_cast<int>(row), now);
        }
    }
}

}  // namespace vorlik
