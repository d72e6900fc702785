#pragma once
// The root of every message map: a class that can receive messages declares its own map,
// which chains to this one.
#include "framework/MessageMap.h"
#include "framework/RuntimeClass.h"

class AFX_API CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    ~CCmdTarget() override;

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Walks this object's map and its bases' maps, most derived first: runs every preview
    // entry of the message, then the first handler entry that matches it. True when an entry
    // handled it (*pResult holds its result).
    bool DispatchToMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};
