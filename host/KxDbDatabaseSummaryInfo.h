#pragma once
#include "host/KxExport.h"
#include "host/KxStatus.h"

class KxDbDatabase;

// A copy of one drawing's summary information, handed out by kxdbGetSummaryInfo and written
// back by kxdbPutSummaryInfo. Whoever obtained it deletes it.
//
// Every getter sets its out-parameter to a new text, also on failure (then empty). The caller
// releases it with korx_free for getLastSavedBy and with the standard free for all others.
// Setters copy the text they are given.
class KxDbDatabaseSummaryInfo {
public:
    virtual ~KxDbDatabaseSummaryInfo() = default;

    virtual Kx::ErrorStatus getTitle(wchar_t*& title) const = 0;
    virtual Kx::ErrorStatus setTitle(const wchar_t* title) = 0;
    virtual Kx::ErrorStatus getSubject(wchar_t*& subject) const = 0;
    virtual Kx::ErrorStatus setSubject(const wchar_t* subject) = 0;
    virtual Kx::ErrorStatus getAuthor(wchar_t*& author) const = 0;
    virtual Kx::ErrorStatus setAuthor(const wchar_t* author) = 0;
    virtual Kx::ErrorStatus getKeywords(wchar_t*& keywords) const = 0;
    virtual Kx::ErrorStatus setKeywords(const wchar_t* keywords) = 0;
    virtual Kx::ErrorStatus getComments(wchar_t*& comments) const = 0;
    virtual Kx::ErrorStatus setComments(const wchar_t* comments) = 0;
    virtual Kx::ErrorStatus getLastSavedBy(wchar_t*& lastSavedBy) const = 0;
    virtual Kx::ErrorStatus setLastSavedBy(const wchar_t* lastSavedBy) = 0;
    virtual Kx::ErrorStatus getRevisionNumber(wchar_t*& revisionNumber) const = 0;

    // Custom entries, indexed from 0 in their stored order.
    virtual int numCustomInfo() const = 0;
    // Appends an entry.
    virtual Kx::ErrorStatus addCustomSummaryInfo(const wchar_t* key, const wchar_t* value) = 0;
    // Removes entry index; the later entries move down by one.
    virtual Kx::ErrorStatus deleteCustomSummaryInfo(int index) = 0;
    virtual Kx::ErrorStatus getCustomSummaryInfo(int index, wchar_t*& key, wchar_t*& value) const = 0;
    virtual Kx::ErrorStatus setCustomSummaryInfo(int index, const wchar_t* key, const wchar_t* value) = 0;

    // The drawing this information was taken from.
    virtual KxDbDatabase* database() const = 0;
};

// 0 and a new object in info, which the caller deletes. On any other status the caller still
// deletes whatever info holds.
KXCORE_API Kx::ErrorStatus kxdbGetSummaryInfo(KxDbDatabase* db, KxDbDatabaseSummaryInfo*& info);
// Writes info into db; 0 when written.
KXCORE_API Kx::ErrorStatus kxdbPutSummaryInfo(const KxDbDatabaseSummaryInfo* info, KxDbDatabase* db);
// Judges the form of a custom-entry name: Kx::eOk; Kx::eEmptyName (506) for an empty or null
// name; Kx::eInvalidNameCharacters (507) for a name with a character the host refuses:
// any of  < > / \ " : ; ? * | = `  or a control character (U+0000 to U+001F, U+007F to
// U+009F). White space, letters of every script and all other characters are accepted. With
// info given, a name already present in it, compared without regard to letter case, is
// refused too (Kx::eDuplicateKey).
KXCORE_API Kx::ErrorStatus kxdbValidateCustomSummaryInfoKey(const wchar_t* key, const KxDbDatabaseSummaryInfo* info);
