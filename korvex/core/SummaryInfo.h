#pragma once
#include "host/KxDbDatabaseSummaryInfo.h"
#include "korvex/core/Drawing.h"
#include "korvex/core/OwnershipAccount.h"

namespace korvex {

// The summary information of one drawing as the host copies it out: it reaches the drawing
// only when written back (Drawing::setSummary). Counted by the ownership account while it
// lives.
class SummaryInfo : public KxDbDatabaseSummaryInfo {
public:
    // How the receiver releases the texts the getters hand out.
    static constexpr ownership::Release kTextRelease = ownership::Release::crtFree;
    static constexpr ownership::Release kLastSavedByRelease = ownership::Release::korxFree;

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
    static Kx::ErrorStatus get(const std::wstring& field, wchar_t*& out, ownership::Release release = kTextRelease);
    static Kx::ErrorStatus set(std::wstring& field, const wchar_t* text);
    bool validIndex(int index) const;

    SummaryData m_data;
    // Not owned; kept to answer database().
    Drawing* m_database;
};

}  // namespace korvex
