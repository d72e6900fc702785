#pragma once
#include "host/KxRxDictionary.h"

namespace vorlik {

// The object that the host's system registry holds under key, if its run-time class is T or
// derives from it; otherwise null. The registry is asked again at every call: the host may
// replace an entry at any time, so no answer is kept.
template <class T>
T* typedLookup(const wchar_t* key) {
    KxRxDictionary* registry = kxrxSysRegistry();
    if (registry == nullptr) {
        return nullptr;
    }
    KxRxObject* object = registry->at(key);
    if (object == nullptr) {
        return nullptr;
    }
    const KxRxClass* objectClass = object->isA();
    if (objectClass == nullptr || !objectClass->isDerivedFrom(T::desc())) {
        return nullptr;
    }
    return static_cast<T*>(object);
}

}  // namespace vorlik
