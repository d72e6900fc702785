/*
 * Holds one drawing's data, path and name with the start of its editing session, and answers the
 * database interface from them. The interface calls are journalled under the drawing's number; the
 * host's own accessors are not. A save takes two steps: stampedForSave makes a copy with fresh
 * stamps, and saved takes that copy back once it has been written.
 */
#include "korvex/core/Drawing.h"

#include <windows.h>
#include "korvex/core/FilePaths.h"
#include "korvex/core/HostClock.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/OwnershipAccount.h"
#include "korvex/core/SeamState.h"

namespace korvex {
namespace {

int nextDrawingNumber() {
    static int number = 0;
    return ++number;
}

}  // namespace

// Members are initialised in the order they are declared, so m_path must stay ahead of m_fileName,
// which reads it. The given name counts only when there is no path.
Drawing::Drawing(DrawingData data, std::wstring path, std::wstring name)
    : m_data(std::move(data)),
      m_path(std::move(path)),
      m_fileName(m_path.empty() ? std::move(name) : fileNameOf(m_path)),
      m_journalName(L"db#" + std::to_wstring(nextDrawingNumber())),
      m_sessionStart(clock::steadyMilliseconds()) {}

KxDbDate Drawing::tdcreate() const {
    journal::record(L"tdcreate", {m_journalName});
    return m_data.created;
}

KxDbDate Drawing::tdupdate() const {
    journal::record(L"tdupdate", {m_journalName});
    return m_data.updated;
}

KxDbDate Drawing::tdindwg() const {
    journal::record(L"tdindwg", {m_journalName});
    return editingTimeNow();
}

// With 60000 ms stored and 5000 ms since the session began, the total is 65000 ms.
KxDbDate Drawing::editingTimeNow() const {
    return KxDbDate::fromDuration(m_data.editingMilliseconds + (clock::steadyMilliseconds() - m_sessionStart));
}

bool Drawing::dwgFileWasSavedByMirelanSoftware() const {
    journal::record(L"dwgFileWasSavedByMirelanSoftware", {m_journalName});
    return m_data.savedBy.maker == kHostMakerName;
}

Kx::ErrorStatus Drawing::getHyperlinkBase(wchar_t*& hyperlinkBase) const {
    journal::record(L"getHyperlinkBase", {m_journalName});
    const bool refused = refuses(seams::Call::getHyperlinkBase);
    // A refused call still hands out an empty text, so the caller's pointer is set on both paths.
    hyperlinkBase = ownership::handOut(refused ? std::wstring() : m_data.hyperlinkBase, ownership::Release::crtFree);
    return refused ? Kx::eNotApplicable : Kx::eOk;
}

Kx::ErrorStatus Drawing::setHyperlinkBase(const wchar_t* hyperlinkBase) {
    journal::record(L"setHyperlinkBase", {m_journalName, hyperlinkBase != nullptr ? hyperlinkBase : L"(null)"});
    // Tested before the null check: a refusing drawing answers eNotApplicable even for null.
    if (refuses(seams::Call::setHyperlinkBase)) {
        return Kx::eNotApplicable;
    }
    if (hyperlinkBase == nullptr) {
        return Kx::eInvalidInput;
    }
    m_data.hyperlinkBase = hyperlinkBase;
    return Kx::eOk;
}

const DrawingData& Drawing::data() const {
    return m_data;
}

void Drawing::setSummary(const SummaryData& summary) {
    m_data.summary = summary;
}

const std::wstring& Drawing::path() const {
    return m_path;
}

const std::wstring& Drawing::fileName() const {
    return m_fileName;
}

std::wstring Drawing::folder() const {
    if (!m_path.empty()) {
        // The file name is the tail of the path, so cutting off its length leaves the folder with
        // its backslash.
        return m_path.substr(0, m_path.size() - m_fileName.size());
    }
    std::wstring current(MAX_PATH, L'\0');
    DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(current.size()), current.data());
    // When the buffer is too small, Windows returns the size it needs, terminating null included;
    // otherwise it returns the length without the null. Hence the second call with a larger
    // buffer.
    if (length >= current.size()) {
        current.resize(length);
        length = GetCurrentDirectoryW(static_cast<DWORD>(current.size()), current.data());
    }
    // A failed call returns 0, and a folder that grew between the two calls is again too long;
    // both give an empty text.
    current.resize(length < current.size() ? length : 0);
    if (!current.empty() && current.back() != L'\\') {
        current += L'\\';
    }
    return current;
}

const std::wstring& Drawing::journalName() const {
    return m_journalName;
}

DrawingData Drawing::stampedForSave() const {
    DrawingData stamped = m_data;
    stamped.updated = clock::now();
    // The running session is folded into the stored total here. saved has to restart the session
    // along with it, or that time would count twice.
    stamped.editingMilliseconds = editingTimeNow().totalMilliseconds();
    stamped.savedBy = {kHostApplicationName, kHostMakerName};
    return stamped;
}

void Drawing::saved(DrawingData data, std::wstring path) {
    m_data = std::move(data);
    m_path = std::move(path);
    m_fileName = fileNameOf(m_path);
    m_sessionStart = clock::steadyMilliseconds();
}

}  // namespace korvex
