/*
 * Reads the working drawing's summary information into plain strings, shows the custom rows in a
 * bare owner-data dialog and, on confirm, writes them back through the same information object and
 * commits it. The constructor does all the reading, and confirm relies on what it left in the
 * members. Row i of m_rows stands for entry i of the information in both directions, so the rows
 * must keep their order.
 */
#include "benchmarks/support/HostFedDialog.h"

#include <stdexcept>
#include "host/KxDbDatabase.h"
#include "host/KxDbHostApplicationServices.h"

namespace kxbench {
namespace {

// A text the host hands out, released with free as the module releases it.
std::wstring taken(wchar_t* text) {
    // The owner takes the text before it is copied, so it is released even when building the
    // string throws; a null text becomes an empty string.
    const Kx::CrtText owner(text);
    return owner ? std::wstring(owner.get()) : std::wstring();
}

using Getter = Kx::ErrorStatus (KxDbDatabaseSummaryInfo::*)(wchar_t*&) const;
using Setter = Kx::ErrorStatus (KxDbDatabaseSummaryInfo::*)(const wchar_t*);
struct SummaryText {
    Getter get;
    Setter set;
};
// The order is that of SummaryTexts: entry i here reads and writes m_texts[i], so both must be
// changed together.
constexpr SummaryText kSummaryTexts[] = {
    {&KxDbDatabaseSummaryInfo::getTitle, &KxDbDatabaseSummaryInfo::setTitle},
    {&KxDbDatabaseSummaryInfo::getSubject, &KxDbDatabaseSummaryInfo::setSubject},
    {&KxDbDatabaseSummaryInfo::getAuthor, &KxDbDatabaseSummaryInfo::setAuthor},
    {&KxDbDatabaseSummaryInfo::getKeywords, &KxDbDatabaseSummaryInfo::setKeywords},
    {&KxDbDatabaseSummaryInfo::getComments, &KxDbDatabaseSummaryInfo::setComments},
};
// Both loops run over m_texts and index this table, so a differing size must stop the build.
static_assert(std::size(kSummaryTexts) == std::tuple_size_v<HostFedDialog::SummaryTexts>);

}  // namespace

HostFedDialog::HostFedDialog(HMODULE resources) {
    KxDbDatabaseSummaryInfo* handedOut = nullptr;
    const Kx::ErrorStatus status = kxdbGetSummaryInfo(kxdbHostApplicationServices()->workingDatabase(), handedOut);
    // Owned before the status is looked at, so that an object handed out along with an error is
    // still released.
    m_info.reset(handedOut);
    if (status != Kx::eOk || !m_info) {
        throw std::runtime_error("the drawing has no summary information");
    }
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        wchar_t* text = nullptr;
        (m_info.get()->*kSummaryTexts[i].get)(text);
        m_texts[i] = taken(text);
    }
    wchar_t* hyperlinkBase = nullptr;
    m_info->database()->getHyperlinkBase(hyperlinkBase);
    m_hyperlinkBase = taken(hyperlinkBase);
    const int count = m_info->numCustomInfo();
    m_rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        wchar_t* name = nullptr;
        wchar_t* value = nullptr;
        m_info->getCustomSummaryInfo(i, name, value);
        m_rows.push_back({taken(name), taken(value)});
    }
    // Made last, when the rows are complete: the dialog is given m_rows by reference, and an
    // owner-data list keeps only their count.
    m_dialog = std::make_unique<BareDialog>(resources, m_rows, BareList::kOwnerData);
}

// Members go in reverse order of declaration: the dialog first, then the strings and rows it
// shows, then the information.
HostFedDialog::~HostFedDialog() = default;

void HostFedDialog::confirm() {
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        (m_info.get()->*kSummaryTexts[i].set)(m_texts[i].c_str());
    }
    m_info->database()->setHyperlinkBase(m_hyperlinkBase.c_str());
    const int count = static_cast<int>(m_rows.size());
    for (int i = 0; i < count; ++i) {
        const CustomRow& row = m_rows[static_cast<std::size_t>(i)];
        m_info->setCustomSummaryInfo(i, row.name.c_str(), row.value.c_str());
    }
    if (kxdbPutSummaryInfo(m_info.get(), m_info->database()) != Kx::eOk) {
        throw std::runtime_error("the summary information was not committed");
    }
}

}  // namespace kxbench
