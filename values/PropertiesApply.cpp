#include "values/PropertiesApply.h"

#include <algorithm>
#include <climits>

#include "host/KxDbDatabase.h"

namespace vorlik {

void ApplyProperties(KxDbDatabaseSummaryInfo& info, const SummaryTexts& texts, const std::vector<CustomRow>& rows) {
    info.setTitle(texts.title.c_str());
    info.setSubject(texts.subject.c_str());
    info.setAuthor(texts.author.c_str());
    info.setKeywords(texts.keywords.c_str());
    info.setComments(texts.comments.c_str());
    info.database()->setHyperlinkBase(texts.hyperlinkBase.c_str());

    const int entries = std::max(info.numCustomInfo(), 0);
    const int rowCount = static_cast<int>(std::min<std::size_t>(rows.size(), INT_MAX));
    const int kept = std::min(rowCount, entries);
    for (int i = 0; i < kept; ++i) {
        info.setCustomSummaryInfo(i, rows[i].name.c_str(), rows[i].value.c_str());
    }
    for (int j = kept; j < rowCount; ++j) {
        if (!rows[j].name.empty() || !rows[j].value.empty()) {
            info.addCustomSummaryInfo(rows[j].name.c_str(), rows[j].value.c_str());
        }
    }
    // Each deletion moves the later entries down, so entry `kept` is deleted every time.
    for (int left = entries - kept; left > 0; --left) {
        info.deleteCustomSummaryInfo(kept);
    }
}

}  // namespace vorlik
