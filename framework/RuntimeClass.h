#pragma once
// Run-time class information: every class that declares it can be asked for its class name
// and its base, and whether an object is of a class or one derived from it.
#include "framework/AfxApi.h"

struct AFX_API CRuntimeClass {
    const wchar_t* m_lpszClassName;
    // The base is reached through a function, so a class in another DLL can name a base that
    // lives in this one (the address of imported data is no constant).
    const CRuntimeClass* (*m_pfnGetBaseClass)();

    const CRuntimeClass* GetBaseClass() const;
    bool IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

class AFX_API CObject {
public:
    virtual ~CObject();
    static const CRuntimeClass* GetThisClass();
    virtual const CRuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass* pClass) const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define AFX_WIDE_TEXT_(text) L##text
#define AFX_WIDE_TEXT(text) AFX_WIDE_TEXT_(text)

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)             \
public:                                         \
    static const CRuntimeClass* GetThisClass(); \
    const CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                       \
    const CRuntimeClass* class_name::GetThisClass() {                                                        \
        static const CRuntimeClass runtimeClass{AFX_WIDE_TEXT(#class_name), &base_class_name::GetThisClass}; \
        return &runtimeClass;                                                                                \
    }                                                                                                        \
    const CRuntimeClass* class_name::GetRuntimeClass() const {                                               \
        return GetThisClass();                                                                               \
    }
