#pragma once
#include "host/KxExport.h"
#include "host/KxStatus.h"

class KxRxObject;

// Run-time class descriptor: a name and a parent, so that an object found in the system
// registry can be checked for its class before it is used.
class KXCORE_API KxRxClass {
public:
    KxRxClass(const wchar_t* name, const KxRxClass* parent);
    KxRxClass(const KxRxClass&) = delete;
    KxRxClass& operator=(const KxRxClass&) = delete;

    const wchar_t* name() const;
    const KxRxClass* myParent() const;
    // True for this class itself and for every class it derives from.
    bool isDerivedFrom(const KxRxClass* other) const;

private:
    const wchar_t* m_name;
    const KxRxClass* m_parent;
};

namespace KxRx {
enum Ordering { kLessThan = -1, kEqual = 0, kGreaterThan = 1, kNotOrderable = 2 };
}

// Root of the host's run-time object model.
class KXCORE_API KxRxObject {
public:
    virtual ~KxRxObject();
    static KxRxClass* desc();
    virtual KxRxClass* isA() const;
    virtual KxRxObject* clone() const;
    virtual Kx::ErrorStatus copyFrom(const KxRxObject* other);
    virtual bool isEqualTo(const KxRxObject* other) const;
    virtual KxRx::Ordering comparedTo(const KxRxObject* other) const;
    virtual KxRxObject* subQueryX(const KxRxClass* protocolClass) const;

    bool isKindOf(const KxRxClass* cls) const;
};
