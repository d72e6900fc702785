#pragma once
#include "host/KxEditorReactor.h"

// The host's editor: it tells its reactors about drawings and commands.
class KXCORE_API KxEditor : public KxRxObject {
public:
    static KxRxClass* desc();
    KxRxClass* isA() const override;

    // A reactor is told at most once per event, however often it was added.
    virtual void addReactor(KxEditorReactor* reactor) = 0;
    virtual void removeReactor(KxEditorReactor* reactor) = 0;
};
