#pragma once
#include "korvex/core/Drawing.h"

namespace korvex {

// A drawing as the host holds it open and hands it out: every call of the database interface
// is recorded in the journal under the drawing's journal name and answers the seams before
// the drawing does its work.
class RecordingDrawing final : public Drawing {
public:
    using Drawing::Drawing;

    KxDbDate tdcreate() const override;
    KxDbDate tdupdate() const override;
    KxDbDate tdindwg() const override;
    bool dwgFileWasSavedByMirelanSoftware() const override;
    Kx::ErrorStatus getHyperlinkBase(wchar_t*& hyperlinkBase) const override;
    Kx::ErrorStatus setHyperlinkBase(const wchar_t* hyperlinkBase) override;
};

}  // namespace korvex
