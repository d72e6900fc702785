#pragma once
#include <string>
#include "host/KxRxService.h"

namespace korvex {

// Registers a service of an application module under name in the registry's service
// dictionary; null for an empty name or one already taken.
KxRxService* registerService(const std::wstring& name);

}  // namespace korvex
