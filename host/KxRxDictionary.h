#pragma once
#include "host/KxRxObject.h"

// A dictionary of run-time objects by text key. The system registry is one; it owns the
// objects it holds until they are removed.
class KXCORE_API KxRxDictionary : public KxRxObject {
public:
    static KxRxClass* desc();
    KxRxClass* isA() const override;

    // The object under the key, or null. The dictionary keeps it.
    virtual KxRxObject* at(const wchar_t* key) const = 0;
    // Stores the object under the key and returns the one it replaces (the caller's now),
    // or null.
    virtual KxRxObject* atPut(const wchar_t* key, KxRxObject* object) = 0;
    // Takes the object out and hands it to the caller, who deletes it; null when absent.
    virtual KxRxObject* remove(const wchar_t* key) = 0;
    virtual bool has(const wchar_t* key) const = 0;
    virtual int numEntries() const = 0;
};

// The host's system registry.
KXCORE_API KxRxDictionary* kxrxSysRegistry();
