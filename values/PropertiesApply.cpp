#include "values/PropertiesApply.h"

#include <algorithm>

#include "host/KxDbDatabase.h"

namespace vorlik {

void ApplyProperties(KxDbDatabaseSummaryInfo& info, const SummaryTexts& texts, int rowCount,
                     const CustomRowReader& readRow) {
    info.setTitle(texts.title.c_str());
    info.setSubject(texts.subject.c_str());
    info.setAuthor(texts.author.c_str());
    info.setKeywords(texts.keywords.c_str());
    info.setComments(texts.comments.c_str());
    info.database()->setHyperlinkBase(texts.hyperlinkBase.c_str());

    const int entries = std::max(info.numCustomInfo(), 0);
    const int rows = std::max(rowCount, 0);
    const int kept = std::min(rows, entries);
    // One pair of texts for every row: a list of thousands is read back without a text of
    // its own for each cell.
    std::wstring name;
    std::wstring value;
    for (int i = 0; i < kept; ++i) {
        readRow(i, name, value);
        info.setCustomSummaryInfo(i, name.c_str(), value.c_str());
    }
    for (int j = kept; j < rows; ++j) {
        readRow(j, name, value);
        if (!name.empty() || !value.empty()) {
            info.addCustomSummaryInfo(name.c_str(), value.c_str());
        }
    }
    // Each deletion moves the later entries down, so entry `kept` is deleted every time.
    for (int left = entries - kept; left > 0; --left) {
        info.deleteCustomSummaryInfo(kept);
    }
}

}  // namespace vorlik
