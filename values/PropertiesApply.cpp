#include "values/PropertiesApply.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/KxDbDatabase.h"

namespace vorlik {
namespace {

constexpr int kNoRow = -1;

// The rows' names and the entries they stand for, read in one pass before anything is
// written, since the entries whose rows are gone go first. The names lie end to end in one
// text, each ended by a NUL, so that thousands of rows need no text of their own. A row that
// names an entry the information does not hold, or one an earlier row already stands for,
// counts as added, so that no entry is ever written twice.
class ReadRows {
public:
    ReadRows(const CustomRows& rows, int entries) : m_rowOfEntry(static_cast<std::size_t>(entries), kNoRow) {
        const int count = std::max(rows.count(), 0);
        m_nameAt.reserve(static_cast<std::size_t>(count));
        m_entryOfRow.reserve(static_cast<std::size_t>(count));
        std::wstring name;
        for (int row = 0; row < count; ++row) {
            const int entry = rows.readName(row, name);
            m_nameAt.push_back(m_names.size());
            m_names.append(name);
            m_names.push_back(L'\0');
            m_entryOfRow.push_back(entry);
            if (entry >= 0 && entry < entries && m_rowOfEntry[static_cast<std::size_t>(entry)] == kNoRow) {
                m_rowOfEntry[static_cast<std::size_t>(entry)] = row;
            }
        }
    }

    std::size_t rows() const { return m_entryOfRow.size(); }
    const wchar_t* nameOf(std::size_t row) const { return m_names.c_str() + m_nameAt[row]; }
    // The entry as the row named it.
    int entryOf(std::size_t row) const { return m_entryOfRow[row]; }
    bool standsForItsEntry(std::size_t row) const {
        const int entry = m_entryOfRow[row];
        return entry >= 0 && entry < static_cast<int>(m_rowOfEntry.size()) &&
               m_rowOfEntry[static_cast<std::size_t>(entry)] == static_cast<int>(row);
    }
    bool entryKept(std::size_t entry) const { return m_rowOfEntry[entry] != kNoRow; }

private:
    std::wstring m_names;
    std::vector<std::size_t> m_nameAt;
    std::vector<int> m_entryOfRow;
    std::vector<int> m_rowOfEntry;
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
    const ReadRows read(rows, entries);
    // An entry that stays moves down by the deleted ones below it.
    std::vector<int> place(static_cast<std::size_t>(entries), CustomRows::kNoEntry);
    int kept = 0;
    for (std::size_t entry = 0; entry < place.size(); ++entry) {
        if (read.entryKept(entry)) {
            place[entry] = kept++;
        }
    }
    // Highest first, so every index still names the entry it named when the rows were filled.
    for (int entry = entries - 1; entry >= 0; --entry) {
        if (place[static_cast<std::size_t>(entry)] == CustomRows::kNoEntry) {
            info.deleteCustomSummaryInfo(entry);
        }
    }

    // One value text for every row: a list of thousands is read back without a text of its
    // own for each cell.
    std::wstring value;
    int appended = kept;
    for (std::size_t row = 0; row < read.rows(); ++row) {
        rows.readValue(static_cast<int>(row), value);
        const wchar_t* name = read.nameOf(row);
        int now = CustomRows::kNoEntry;
        if (read.standsForItsEntry(row)) {
            now = place[static_cast<std::size_t>(read.entryOf(row))];
            info.setCustomSummaryInfo(now, name, value.c_str());
        } else if (*name != L'\0' || !value.empty()) {
            info.addCustomSummaryInfo(name, value.c_str());
            now = appended++;
        }
        if (now != read.entryOf(row)) {
            rows.setEntryOf(static_cast<int>(row), now);
        }
    }
}

}  // namespace vorlik
