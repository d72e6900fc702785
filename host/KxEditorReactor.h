#pragma once
#include "host/KxRxObject.h"

class KxDbDatabase;

// Base of every reactor to host events.
class KXCORE_API KxRxEventReactor : public KxRxObject {
public:
    static KxRxClass* desc();
    KxRxClass* isA() const override;
};

// Notifications of the editor. Every notification does nothing unless overridden.
class KXCORE_API KxEditorReactor : public KxRxEventReactor {
public:
    static KxRxClass* desc();
    KxRxClass* isA() const override;

    virtual void dwgFileOpened(KxDbDatabase* db, const wchar_t* fileName);
    virtual void initialDwgFileOpenComplete(KxDbDatabase* db);
    virtual void databaseConstructed(KxDbDatabase* db);
    virtual void databaseToBeDestroyed(KxDbDatabase* db);
    // The save of db to intendedName is beginning; it cannot be vetoed.
    virtual void beginSave(KxDbDatabase* db, const wchar_t* intendedName);
    virtual void saveComplete(KxDbDatabase* db, const wchar_t* actualName);
    virtual void abortSave(KxDbDatabase* db);
    virtual void beginClose(KxDbDatabase* db);
    virtual void commandWillStart(const wchar_t* globalCmdName);
    virtual void commandEnded(const wchar_t* globalCmdName);
};
