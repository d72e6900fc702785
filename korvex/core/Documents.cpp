#include "korvex/core/Documents.h"

#include <algorithm>
#include "korvex/core/DrawingFile.h"
#include "korvex/core/Editor.h"
#include "korvex/core/FilePaths.h"
#include "korvex/core/HostClock.h"
#include "korvex/core/RecordingDrawing.h"
#include "korvex/core/TextCompare.h"

namespace korvex {
namespace {

std::wstring quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

}  // namespace

Documents& Documents::instance() {
    static Documents documents;
    return documents;
}

// The drawing is already in the list and the working one when databaseConstructed goes out, so a
// reactor that looks for it there finds it.
Drawing& Documents::add(std::unique_ptr<Drawing> drawing) {
    m_drawings.push_back(std::move(drawing));
    m_working = m_drawings.back().get();
    Editor::instance().notify([&](KxEditorReactor& r) { r.databaseConstructed(m_working); });
    return *m_working;
}

Drawing& Documents::newDrawing() {
    DrawingData data;
    data.created = clock::now();
    data.updated = data.created;
    data.savedBy = {kHostApplicationName, kHostMakerName};
    return add(std::make_unique<RecordingDrawing>(std::move(data), std::wstring(),
                                                  L"Drawing" + std::to_wstring(++m_newDrawings) + L".dwg"));
}

// A drawing never saved has an empty path and cannot match, since callers refuse an empty full
// path before they ask.
Drawing* Documents::openAt(const std::wstring& fullPath) const {
    for (const auto& drawing : m_drawings) {
        if (equalNoCase(drawing->path(), fullPath)) {
            return drawing.get();
        }
    }
    return nullptr;
}

Outcome Documents::open(const std::wstring& path) {
    const std::wstring full = fullPathOf(path);
    if (full.empty()) {
        return Outcome::failure(L"Cannot open " + quoted(path) + L": it is not a valid file name.");
    }
    if (Drawing* already = openAt(full)) {
        m_working = already;
        return Outcome::success(quoted(full) + L" is already open.");
    }
    drawing_file::ReadResult read = drawing_file::read(full);
    if (!read.outcome) {
        return Outcome::failure(L"Cannot open " + quoted(full) + L": " + read.outcome.message + L".");
    }
    Drawing& drawing = add(std::make_unique<RecordingDrawing>(std::move(read.data), full, std::wstring()));
    Editor::instance().notify([&](KxEditorReactor& r) { r.dwgFileOpened(&drawing, full.c_str()); });
    Editor::instance().notify([&](KxEditorReactor& r) { r.initialDwgFileOpenComplete(&drawing); });
    return Outcome::success(L"Opened " + quoted(full) + L".");
}

Outcome Documents::save(Drawing& drawing) {
    if (drawing.path().empty()) {
        return Outcome::failure(drawing.fileName() + L" has no file yet: save it with SAVEAS and a file name.");
    }
    return saveAs(drawing, drawing.path());
}

Outcome Documents::saveAs(Drawing& drawing, const std::wstring& path) {
    const std::wstring full = fullPathOf(path);
    if (full.empty()) {
        return Outcome::failure(L"Cannot save to " + quoted(path) + L": it is not a valid file name.");
    }
    // A drawing may be saved over its own file. Another holder stops the save before any reactor
    // has heard beginSave, so no abortSave is owed.
    const Drawing* holder = openAt(full);
    if (holder != nullptr && holder != &drawing) {
        return Outcome::failure(L"Cannot save to " + quoted(full) + L": another open drawing has that file.");
    }
    Editor& editor = Editor::instance();
    editor.notify([&](KxEditorReactor& r) { r.beginSave(&drawing, full.c_str()); });
    // Stamped after beginSave, so that what the reactors changed there reaches the file. The
    // stamps sit in a copy until the write succeeds, which is what leaves the drawing's own as
    // they were on failure.
    DrawingData stamped = drawing.stampedForSave();
    const Outcome written = drawing_file::write(full, stamped);
    if (!written) {
        editor.notify([&](KxEditorReactor& r) { r.abortSave(&drawing); });
        return Outcome::failure(L"Cannot save to " + quoted(full) + L": " + written.message + L".");
    }
    drawing.saved(std::move(stamped), full);
    editor.notify([&](KxEditorReactor& r) { r.saveComplete(&drawing, full.c_str()); });
    return Outcome::success(L"Saved " + quoted(full) + L".");
}

// The drawing is destroyed when this returns, so the caller's reference must not be used again.
// One that is not in the list is ignored, with no notice sent.
void Documents::close(Drawing& drawing) {
    auto found = std::find_if(m_drawings.begin(), m_drawings.end(), [&](const auto& d) { return d.get() == &drawing; });
    if (found == m_drawings.end()) {
        return;
    }
    Editor& editor = Editor::instance();
    editor.notify([&](KxEditorReactor& r) { r.beginClose(&drawing); });
    editor.notify([&](KxEditorReactor& r) { r.databaseToBeDestroyed(&drawing); });
    // Taken out of the list before it is destroyed, so nothing can find it half gone.
    std::unique_ptr<Drawing> closing = std::move(*found);
    const auto position = m_drawings.erase(found);
    // erase gives the position after the gap, so the element before it is the previous drawing: of
    // A, B, C, closing B makes A the working one, and closing A makes B so.
    if (m_working == &drawing) {
        m_working = m_drawings.empty() ? nullptr
                                       : (position == m_drawings.begin() ? m_drawings.front() : *(position - 1)).get();
    }
}

void Documents::closeAll() {
    while (!m_drawings.empty()) {
        close(*m_drawings.back());
    }
}

std::vector<Drawing*> Documents::list() const {
    std::vector<Drawing*> drawings;
    for (const auto& drawing : m_drawings) {
        drawings.push_back(drawing.get());
    }
    return drawings;
}

Drawing* Documents::working() const {
    return m_working;
}

// A drawing outside the list is ignored, which keeps m_working from pointing at something this
// list does not own.
void Documents::makeWorking(Drawing& drawing) {
    if (find(&drawing) != nullptr) {
        m_working = &drawing;
    }
}

// Compares addresses and reads nothing through db.
Drawing* Documents::find(const KxDbDatabase* db) const {
    for (const auto& drawing : m_drawings) {
        if (drawing.get() == db) {
            return drawing.get();
        }
    }
    return nullptr;
}

}  // namespace korvex
