#pragma once
#include <map>
#include <memory>
#include <string>
#include "host/KxRxDictionary.h"

namespace korvex {

// The host's dictionary of run-time objects: it owns what it holds. Keys compare exactly.
class KXCORE_API Dictionary : public KxRxDictionary {
public:
    KxRxObject* at(const wchar_t* key) const override;
    KxRxObject* atPut(const wchar_t* key, KxRxObject* object) override;
    KxRxObject* remove(const wchar_t* key) override;
    bool has(const wchar_t* key) const override;
    int numEntries() const override;

private:
    std::map<std::wstring, std::unique_ptr<KxRxObject>> m_entries;
};

}  // namespace korvex
