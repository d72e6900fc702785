/*
 * Copies what the host and the file system report about a drawing into plain values that no longer
 * depend on either. The General values come from the file facts and two system variables, the
 * others from the summary information and the database behind it. Texts from the getters pass
 * through one helper that copies and releases them, while custom rows go straight to the caller's
 * function without a copy. Nothing is kept between calls here.
 */
#include "values/PropertiesSnapshot.h"

#include <cstdint>

#include "host/KxDbDatabase.h"
#include "framework/SafeFormat.h"
#include "framework/StringResource.h"
#include "host/KxOwnership.h"
#include "resources/resource.h"
#include "values/DateTimeFormat.h"
#include "values/EditingTimeText.h"
#include "values/FileSizeText.h"
#include "values/SysVarText.h"

namespace vorlik {
namespace {

// The length of ".dwg": a drawing that has no file is named by its file name less that.
constexpr std::size_t kExtensionLength = 4;

// Gives 0 or 1, not the masked bit: FILE_ATTRIBUTE_ARCHIVE is 0x20, so the bare mask would yield
// 32.
int Flag(DWORD attributes, DWORD bit) {
    return (attributes & bit) != 0 ? 1 : 0;
}

std::wstring Caption(const std::wstring& drawingName) {
    return AfxFormatStringN(IDS_DIALOG_CAPTION, std::wstring_view(drawingName));
}

// A getter's text, copied and released with the function the host prescribes for it.
template <typename Owner, typename Getter>
std::wstring Taken(Getter get) {
    // Starts as null so that a getter which sets nothing gives an empty text.
    wchar_t* text = nullptr;
    get(text);
    // Takes ownership before the copy is made, so the text is released even if the copy throws.
    // Owner must match the way the getter's text was allocated.
    const Owner owner(text);
    return owner ? std::wstring(owner.get()) : std::wstring();
}

}  // namespace

GeneralValues TakeGeneralValues(const WIN32_FIND_DATAW& fileFacts) {
    GeneralValues values;
    const std::wstring name = SysVarText(L"DWGNAME");
    // "Drawing1.dwg" has 12 characters and gives "Drawing1". A name of four characters or fewer
    // gives an empty one, since the unsigned subtraction would otherwise wrap.
    if (fileFacts.cFileName[0] == L'\0') {
        values.caption =
            Caption(name.size() > kExtensionLength ? name.substr(0, name.size() - kExtensionLength) : std::wstring());
        return values;
    }
    values.fileName = name;
    values.fileType = AfxLoadString(IDS_FILE_TYPE);
    values.caption = Caption(values.fileName);
    values.location = SysVarText(L"DWGPREFIX");
    // Both halves count: a file over 4 GiB shows its true size.
    values.size =
        FormatFileSize((std::uint64_t{fileFacts.nFileSizeHigh} << 32) | std::uint64_t{fileFacts.nFileSizeLow});
    // Windows leaves the alternate name empty when the long name already fits the 8.3 form or the
    // volume keeps no short names; the long name is shown then.
    values.msDosName = fileFacts.cAlternateFileName[0] != L'\0' ? fileFacts.cAlternateFileName : fileFacts.cFileName;
    values.created = FormatFileTime(fileFacts.ftCreationTime);
    values.modified = FormatFileTime(fileFacts.ftLastWriteTime);
    values.accessed = FormatFileTime(fileFacts.ftLastAccessTime);
    values.archive = Flag(fileFacts.dwFileAttributes, FILE_ATTRIBUTE_ARCHIVE);
    values.hidden = Flag(fileFacts.dwFileAttributes, FILE_ATTRIBUTE_HIDDEN);
    values.readOnly = Flag(fileFacts.dwFileAttributes, FILE_ATTRIBUTE_READONLY);
    values.system = Flag(fileFacts.dwFileAttributes, FILE_ATTRIBUTE_SYSTEM);
    return values;
}

StatisticsValues TakeStatisticsValues(const KxDbDatabaseSummaryInfo& info) {
    const KxDbDatabase& database = *info.database();
    StatisticsValues values;
    values.created = FormatDrawingDate(database.tdcreate());
    // This text alone is released with korx_free; the other getters need the CRT owner.
    values.lastSavedBy = Taken<Kx::KorxText>([&](wchar_t*& text) { info.getLastSavedBy(text); });
    values.modified = FormatDrawingDate(database.tdupdate());
    values.revisionNumber = Taken<Kx::CrtText>([&](wchar_t*& text) { info.getRevisionNumber(text); });
    values.editingTime = FormatEditingTime(database.tdindwg());
    if (!database.dwgFileWasSavedByMirelanSoftware()) {
        values.notice = AfxLoadString(IDS_OTHER_SOFTWARE_NOTICE);
    }
    return values;
}

SummaryTexts TakeSummaryTexts(const KxDbDatabaseSummaryInfo& info) {
    SummaryTexts texts;
    texts.title = Taken<Kx::CrtText>([&](wchar_t*& text) { info.getTitle(text); });
    texts.subject = Taken<Kx::CrtText>([&](wchar_t*& text) { info.getSubject(text); });
    texts.author = Taken<Kx::CrtText>([&](wchar_t*& text) { info.getAuthor(text); });
    texts.keywords = Taken<Kx::CrtText>([&](wchar_t*& text) { info.getKeywords(text); });
    texts.comments = Taken<Kx::CrtText>([&](wchar_t*& text) { info.getComments(text); });
    // The hyperlink base belongs to the drawing, not to info, and ApplyProperties writes it back
    // there.
    texts.hyperlinkBase = Taken<Kx::CrtText>([&](wchar_t*& text) { info.database()->getHyperlinkBase(text); });
    return texts;
}

void ForEachCustomRow(const KxDbDatabaseSummaryInfo& info,
                      const std::function<void(const wchar_t* name, const wchar_t* value)>& take) {
    // Read once, so take must not add or delete entries. Zero or less gives no rows.
    const int count = info.numCustomInfo();
    for (int i = 0; i < count; ++i) {
        // A status is not looked at: the host hands out texts (empty ones on failure) for
        // every index, and row i must stand for entry i whatever it reported.
        wchar_t* name = nullptr;
        wchar_t* value = nullptr;
        info.getCustomSummaryInfo(i, name, value);
        const Kx::CrtText nameOwner(name);
        const Kx::CrtText valueOwner(value);
        // Both pointers die at the end of this pass, so take must copy whatever it keeps.
        take(nameOwner ? nameOwner.get() : L"", valueOwner ? valueOwner.get() : L"");
    }
}

}  // namespace vorlik
