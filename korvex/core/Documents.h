#pragma once
#include <memory>
#include <string>
#include <vector>
#include "korvex/core/Drawing.h"
#include "korvex/core/Outcome.h"

namespace korvex {

// The drawings the host has open. One of them, while any is open, is the working drawing:
// the one that commands work on and that the host application services report. Every save
// tells the editor's reactors beginSave first; a failed save tells them abortSave and leaves
// the file, the drawing's path and its save stamps (update date, editing time, saving
// application) as they were, while what the reactors changed at beginSave stays. The drawings
// are held as the host hands them out, recording the calls made of them (RecordingDrawing).
class KXCORE_API Documents {
public:
    static Documents& instance();

    Documents() = default;
    Documents(const Documents&) = delete;
    Documents& operator=(const Documents&) = delete;

    // A new drawing (Drawing1.dwg, Drawing2.dwg, ...), created now; it becomes the working one.
    Drawing& newDrawing();
    // Opens the drawing file at path and makes it the working drawing; a file already open is
    // made the working drawing again. A file that cannot be read or is not a drawing is
    // refused and left as it is.
    Outcome open(const std::wstring& path);
    // Saves the drawing to its own file; a drawing without one is refused.
    Outcome save(Drawing& drawing);
    // Saves the drawing to path, which becomes its file.
    Outcome saveAs(Drawing& drawing, const std::wstring& path);
    // Closes the drawing; the one before it in the list (or the first) becomes the working one.
    void close(Drawing& drawing);
    void closeAll();

    // The open drawings, in the order they were opened.
    std::vector<Drawing*> list() const;
    Drawing* working() const;
    void makeWorking(Drawing& drawing);
    // The open drawing that db is, or null when db is not one.
    Drawing* find(const KxDbDatabase* db) const;

private:
    Drawing& add(std::unique_ptr<Drawing> drawing);
    Drawing* openAt(const std::wstring& fullPath) const;

    std::vector<std::unique_ptr<Drawing>> m_drawings;
    Drawing* m_working = nullptr;
    int m_newDrawings = 0;
};

}  // namespace korvex
