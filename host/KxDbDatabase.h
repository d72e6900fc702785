#pragma once
#include "host/KxDbDate.h"
#include "host/KxRxObject.h"

// One drawing held by the host.
class KXCORE_API KxDbDatabase : public KxRxObject {
public:
    static KxRxClass* desc();
    KxRxClass* isA() const override;

    virtual KxDbDate tdcreate() const = 0;
    virtual KxDbDate tdupdate() const = 0;
    // Total editing time, as a duration.
    virtual KxDbDate tdindwg() const = 0;
    // True when the host maker's own software saved the drawing last.
    virtual bool dwgFileWasSavedByMirelanSoftware() const = 0;
    // The text is a new allocation, released by the caller with the standard free.
    virtual Kx::ErrorStatus getHyperlinkBase(wchar_t*& hyperlinkBase) const = 0;
    virtual Kx::ErrorStatus setHyperlinkBase(const wchar_t* hyperlinkBase) = 0;
};
