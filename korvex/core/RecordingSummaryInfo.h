#pragma once
#include "korvex/core/HostSeams.h"
#include "korvex/core/SummaryInfo.h"

namespace korvex {

// The summary information as kxdbGetSummaryInfo hands it out: every call is recorded in the
// journal and answers the seams before the host's own object does its work. It is a
// SummaryInfo itself, so the host knows it for its own when it comes back, and deleting it
// deletes the host's object.
class RecordingSummaryInfo final : public SummaryInfo {
public:
    using SummaryInfo::SummaryInfo;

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

private:
    // Records a text getter; when the seam refuses it, hands out the empty text instead.
    static bool refusedGet(const wchar_t* call, wchar_t*& out, ownership::Release release = kTextRelease);
    // Records a setter with its text; whether the seam refuses it.
    static bool refusedSet(const wchar_t* call, const wchar_t* text, seams::Call seam);
};

}  // namespace korvex
