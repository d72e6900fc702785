#pragma once
#include "host/KxEditorReactor.h"

namespace vorlik {

// Stamps the current user's login name into every drawing the host saves, as its
// last-saved-by value. The module attaches its one instance to the host editor while it is
// loaded. It has no class of its own: it answers as a KxEditorReactor.
class SaveHook : public KxEditorReactor {
public:
    ~SaveHook() override;

    // Never vetoes the save: every failure on the way leaves the drawing as it was.
    void beginSave(KxDbDatabase* db, const wchar_t* intendedName) override;
};

}  // namespace vorlik
