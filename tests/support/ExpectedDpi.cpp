#include "tests/support/ExpectedDpi.h"

#include <cstdlib>
#include <string>

namespace kxtest {

std::optional<UINT> ExpectedDpi() {
    const char* value = std::getenv("KX_EXPECTED_DPI");
    if (!value || !*value) return std::nullopt;
    return static_cast<UINT>(std::stoul(value));
}

}  // namespace kxtest
