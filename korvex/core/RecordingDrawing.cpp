#include "korvex/core/RecordingDrawing.h"

#include "korvex/core/HostJournal.h"
#include "korvex/core/JournalText.h"
#include "korvex/core/SeamState.h"

namespace korvex {

KxDbDate RecordingDrawing::tdcreate() const {
    journal::record(L"tdcreate", {journalName()});
    return Drawing::tdcreate();
}

KxDbDate RecordingDrawing::tdupdate() const {
    journal::record(L"tdupdate", {journalName()});
    return Drawing::tdupdate();
}

KxDbDate RecordingDrawing::tdindwg() const {
    journal::record(L"tdindwg", {journalName()});
    return Drawing::tdindwg();
}

bool RecordingDrawing::dwgFileWasSavedByMirelanSoftware() const {
    journal::record(L"dwgFileWasSavedByMirelanSoftware", {journalName()});
    return Drawing::dwgFileWasSavedByMirelanSoftware();
}

Kx::ErrorStatus RecordingDrawing::getHyperlinkBase(wchar_t*& hyperlinkBase) const {
    journal::record(L"getHyperlinkBase", {journalName()});
    if (refuses(seams::Call::getHyperlinkBase)) {
        hyperlinkBase = ownership::handOut(std::wstring(), kHyperlinkBaseRelease);
        return Kx::eNotApplicable;
    }
    return Drawing::getHyperlinkBase(hyperlinkBase);
}

Kx::ErrorStatus RecordingDrawing::setHyperlinkBase(const wchar_t* hyperlinkBase) {
    journal::record(L"setHyperlinkBase", {journalName(), journalText(hyperlinkBase)});
    if (refuses(seams::Call::setHyperlinkBase)) {
        return Kx::eNotApplicable;
    }
    return Drawing::setHyperlinkBase(hyperlinkBase);
}

}  // namespace korvex
