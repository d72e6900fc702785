/*
 * Declares the host's implementation of the summary-information interface, working on data held in
 * the object itself. Public text accessors pass their field to the private get() or set(), so
 * journalling, seams and text ownership are settled there. kxdbPutSummaryInfo takes the edited
 * result back through data().
 */
#pragma once
#include "host/KxDbDatabaseSummaryInfo.h"
#include <optional>
#include "korvex/core/Drawing.h"
#include "korvex/core/HostSeams.h"
#include "korvex/core/OwnershipAccount.h"

namespace korvex {

// The summary information handed out by kxdbGetSummaryInfo: a copy of one drawing's, which
// reaches the drawing only through kxdbPutSummaryInfo. Counted by the ownership account while
// it lives.
class SummaryInfo final : public KxDbDatabaseSummaryInfo {
public:
    // Takes the summary as it is now; changes made to the drawing afterwards are not seen here.
    explicit SummaryInfo(Drawing& drawing);
    // A default copy would skip the counting in the constructor, yet its destructor would still
    // count down, leaving the account's number of live objects too low.
    SummaryInfo(const SummaryInfo&) = delete;
    SummaryInfo& operator=(const SummaryInfo&) = delete;
    ~SummaryInfo() override;

    Kx::ErrorStatus getTitle(wchar_t*& title) const override;
    Kx::ErrorStatus setTitle(const wchar_t* title) override;
    Kx::ErrorStatus getSubject(wchar_t*& subject) const override;
    Kx::ErrorStatus setSubject(const wchar_t* subject) override;
    Kx::ErrorStatus getAuthor(wchar_t*& author) const override;
    Kx::ErrorStatus setAuthor(const wchar_t* author) override;
    Kx::ErrorStatus getKeywords(wchar_t*& keywords) const override;
    Kx::ErrorStatus setKeywords(const wchar_t* keywords) override;
    Kx::ErrorStatus getComments(wchar_t*& comments) const override;
    Kx::ErrorStatus setComments(const wchar_t* comments) override;
    Kx::ErrorStatus getLastSavedBy(wchar_t*& lastSavedBy) const override;
    Kx::ErrorStatus setLastSavedBy(const wchar_t* lastSavedBy) override;
    Kx::ErrorStatus getRevisionNumber(wchar_t*& revisionNumber) const override;

    int numCustomInfo() const override;
    Kx::ErrorStatus addCustomSummaryInfo(const wchar_t* key, const wchar_t* value) override;
    Kx::ErrorStatus deleteCustomSummaryInfo(int index) override;
    Kx::ErrorStatus getCustomSummaryInfo(int index, wchar_t*& key, wchar_t*& value) const override;
    Kx::ErrorStatus setCustomSummaryInfo(int index, const wchar_t* key, const wchar_t* value) override;

    KxDbDatabase* database() const override;

    // Host side, and so not journalled. The reference is valid only while this object lives.
    const SummaryData& data() const;

private:
    // release names the function the receiver must free the text with; getLastSavedBy() is the one
    // caller that passes it.
    Kx::ErrorStatus get(const wchar_t* call, const std::wstring& field, wchar_t*& out,
                        ownership::Release release = ownership::Release::crtFree) const;
    // seam: the switch, if any, that can make this setter fail.
    Kx::ErrorStatus set(const wchar_t* call, std::wstring& field, const wchar_t* text,
                        std::optional<seams::Call> seam = std::nullopt);
    bool validIndex(int index) const;

    SummaryData m_data;
    // Not owned; kept to answer database().
    Drawing* m_database;
};

}  // namespace korvex
