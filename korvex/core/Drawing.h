#pragma once
#include <cstdint>
#include <string>
#include "host/KxDbDatabase.h"
#include "korvex/core/DrawingData.h"
#include "korvex/core/OwnershipAccount.h"

namespace korvex {

// A drawing held in memory by the host. Its file, if it has one yet, is path(); a drawing
// that was never saved has a name (Drawing1.dwg, ...) and no path.
class KXCORE_API Drawing : public KxDbDatabase {
public:
    // How the receiver releases the hyperlink base that getHyperlinkBase hands out.
    static constexpr ownership::Release kHyperlinkBaseRelease = ownership::Release::crtFree;

    Drawing(DrawingData data, std::wstring path, std::wstring name);

    KxDbDate tdcreate() const override;
    KxDbDate tdupdate() const override;
    // The stored total plus the time since the drawing was opened or last saved.
    KxDbDate tdindwg() const override;
    bool dwgFileWasSavedByMirelanSoftware() const override;
    Kx::ErrorStatus getHyperlinkBase(wchar_t*& hyperlinkBase) const override;
    Kx::ErrorStatus setHyperlinkBase(const wchar_t* hyperlinkBase) override;

    const DrawingData& data() const;
    void setSummary(const SummaryData& summary);

    // Full path of its file; empty when the drawing was never saved.
    const std::wstring& path() const;
    // The file name (DWGNAME) and the folder with its trailing backslash (DWGPREFIX); a drawing
    // without a file lives in the current folder.
    const std::wstring& fileName() const;
    std::wstring folder() const;
    // How the journal names this drawing: "db#1", "db#2", ... in order of creation.
    const std::wstring& journalName() const;

    // What the drawing holds once saved now: update date, editing time and saving
    // application stamped.
    DrawingData stampedForSave() const;
    // The save to path succeeded with data: the drawing takes both and its editing session
    // starts again.
    void saved(DrawingData data, std::wstring path);

private:
    // The stored total plus the time since open or last save, at most what a duration holds.
    KxDbDate editingTimeNow() const;

    DrawingData m_data;
    std::wstring m_path;
    std::wstring m_fileName;
    std::wstring m_journalName;
    std::int64_t m_sessionStart;
};

}  // namespace korvex
