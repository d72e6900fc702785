#pragma once
#include <windows.h>

namespace vorlik {

// Makes a library the UI framework's first source of resources for a scope, and puts back the
// source that was current before when the scope ends, by exception too.
class CTemporaryResourceOverride {
public:
    explicit CTemporaryResourceOverride(HINSTANCE resources);
    virtual ~CTemporaryResourceOverride();
    CTemporaryResourceOverride(const CTemporaryResourceOverride&) = delete;
    CTemporaryResourceOverride& operator=(const CTemporaryResourceOverride&) = delete;

private:
    HINSTANCE m_previous = nullptr;
};

}  // namespace vorlik
