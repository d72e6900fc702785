// Every test of this program finds the module's English strings in the built resource
// library, as the module does once it is loaded; a test that needs other strings puts its
// own library in front for its duration.
#include <gtest/gtest.h>

#include <optional>

#include "tests/values/CurrentResourceLibrary.h"

namespace {

class ModuleStringsEnvironment : public testing::Environment {
public:
    void SetUp() override {
        m_strings.emplace(kxtest::kModuleStrings);
        ASSERT_TRUE(m_strings->loaded()) << "vorlikRes.dll is not beside the test program";
    }
    void TearDown() override { m_strings.reset(); }

private:
    std::optional<kxtest::CurrentResourceLibrary> m_strings;
};

// GoogleTest owns the environment and sets it up before the first test.
[[maybe_unused]] const testing::Environment* const g_moduleStrings =
    testing::AddGlobalTestEnvironment(new ModuleStringsEnvironment);

}  // namespace
