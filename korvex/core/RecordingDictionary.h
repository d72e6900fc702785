#pragma once
#include "korvex/core/Dictionary.h"

namespace korvex {

// A dictionary of the host's, the system registry and the service dictionary, whose look-ups
// and changes are recorded in the journal, by whoever makes them.
class RecordingDictionary final : public Dictionary {
public:
    KxRxObject* at(const wchar_t* key) const override;
    KxRxObject* atPut(const wchar_t* key, KxRxObject* object) override;
    KxRxObject* remove(const wchar_t* key) override;
};

}  // namespace korvex
