#include "korvex/core/Drawing.h"

#include <windows.h>
#include "korvex/core/FilePaths.h"
#include "korvex/core/HostClock.h"
#include "korvex/core/OwnershipAccount.h"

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
    return m_data.created;
}

KxDbDate Drawing::tdupdate() const {
    return m_data.updated;
}

KxDbDate Drawing::tdindwg() const {
    return editingTimeNow();
}

// With 60000 ms stored and 5000 ms since the session began, the total is 65000 ms.
KxDbDate Drawing::editingTimeNow() const {
    return KxDbDate::fromDuration(m_data.editingMilliseconds + (clock::steadyMilliseconds() - m_sessionStart));
}

bool Drawing::dwgFileWasSavedByMirelanSoftware() const {
    return m_data.savedBy.maker == kHostMakerName;
}

Kx::ErrorStatus Drawing::getHyperlinkBase(wchar_t*& hyperlinkBase) const {
    hyperlinkBase = ownership::handOut(m_data.hyperlinkBase, kHyperlinkBaseRelease);
    return Kx::eOk;
}

Kx::ErrorStatus Drawing::setHyperlinkBase(const wchar_t* hyperlinkBase) {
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
