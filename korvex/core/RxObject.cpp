/*
 * Answers type questions about host objects by walking descriptors linked from child to parent, up
 * to a root whose parent is null. isKindOf() starts from what isA() returns, and subQueryX()
 * builds on it; cloning, copying and ordering are declined by default.
 */
#include "host/KxRxObject.h"

KxRxClass::KxRxClass(const wchar_t* name, const KxRxClass* parent) : m_name(name), m_parent(parent) {}

const wchar_t* KxRxClass::name() const {
    return m_name;
}

const KxRxClass* KxRxClass::myParent() const {
    return m_parent;
}

bool KxRxClass::isDerivedFrom(const KxRxClass* other) const {
    // The walk begins at this, so a class counts as derived from itself; a null other matches
    // nothing and gives false.
    for (const KxRxClass* cls = this; cls != nullptr; cls = cls->m_parent) {
        if (cls == other) {
            return true;
        }
    }
    return false;
}

KxRxObject::~KxRxObject() = default;

KxRxClass* KxRxObject::desc() {
    static KxRxClass cls(L"KxRxObject", nullptr);
    return &cls;
}

KxRxClass* KxRxObject::isA() const {
    return desc();
}

KxRxObject* KxRxObject::clone() const {
    return nullptr;
}

Kx::ErrorStatus KxRxObject::copyFrom(const KxRxObject*) {
    return Kx::eNotApplicable;
}

bool KxRxObject::isEqualTo(const KxRxObject* other) const {
    // Equality is identity: two objects with equal contents still differ.
    return other == this;
}

KxRx::Ordering KxRxObject::comparedTo(const KxRxObject*) const {
    return KxRx::kNotOrderable;
}

KxRxObject* KxRxObject::subQueryX(const KxRxClass* protocolClass) const {
    return isKindOf(protocolClass) ? const_cast<KxRxObject*>(this) : nullptr;
}

bool KxRxObject::isKindOf(const KxRxClass* cls) const {
    const KxRxClass* mine = isA();
    return mine != nullptr && mine->isDerivedFrom(cls);
}
