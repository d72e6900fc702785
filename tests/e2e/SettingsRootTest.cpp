// korvex.exe --settings-root KEY: the dialog settings a module's dialog stores in a run are kept
// under KEY of HKEY_CURRENT_USER, across runs, apart from every other root; a key that cannot
// be a root is refused before anything is loaded.
#include <windows.h>
#include <gmock/gmock.h>
#include <optional>
#include <string>
#include "korvex/core/Utf8.h"
#include "tests/e2e/RunKorvex.h"
#include "tests/support/TempFolder.h"

namespace {

using ::testing::HasSubstr;

// The name of the test module's dialog whose settings count its command's runs.
constexpr wchar_t kCounterDialog[] = L"KxTestCounter";
constexpr wchar_t kDefaultRoot[] = L"Software\\Korvex\\Dialogs";

std::optional<DWORD> storedRuns(const std::wstring& root) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, (root + L"\\" + kCounterDialog).c_str(), L"Runs", RRF_RT_REG_DWORD, nullptr,
                     &value, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

class SettingsRootTest : public ::testing::Test {
protected:
    kxtest::ProgramRun countOnce(const kxtest::SettingsRoot& settings) {
        kxtest::writeBytes(m_folder.file(L"commands.scr"), "APPLOAD \"" + korvex::toUtf8(kxtest::programFolder()) +
                                                               "e2e_dialog_data_module.dll\"\nKXTESTCOUNT\n");
        return kxtest::runKorvex(L"--script commands.scr", m_folder.path(), settings);
    }
    kxtest::TempFolder m_folder;
};

TEST_F(SettingsRootTest, DialogSettingsAreKeptUnderTheGivenRootAcrossRunsAndApartFromOthers) {
    // The test dialog's key below the host's own root: only a fault of the option writes it.
    RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(kDefaultRoot) + L"\\" + kCounterDialog).c_str());
    const kxtest::SettingsRoot first{L"e2e"};
    const kxtest::SettingsRoot second{L"e2e"};
    for (int run = 0; run < 2; ++run) {
        const kxtest::ProgramRun counted = countOnce(first);
        ASSERT_EQ(counted.exitCode, 0u) << counted.output;
    }
    const kxtest::ProgramRun counted = countOnce(second);
    ASSERT_EQ(counted.exitCode, 0u) << counted.output;

    EXPECT_EQ(storedRuns(first.key()), 2u);
    EXPECT_EQ(storedRuns(second.key()), 1u);
    EXPECT_EQ(storedRuns(kDefaultRoot), std::nullopt);
}

TEST_F(SettingsRootTest, AKeyThatCannotBeARootIsRefusedWithStatusTwo) {
    const struct {
        std::wstring arguments;
        const char* error;
    } cases[] = {
        {L"--settings-root", "--settings-root needs one registry key"},
        {L"--settings-root A --settings-root B", "--settings-root needs one registry key"},
        {L"--settings-root \"\"", "cannot be used: it is empty"},
        {L"--settings-root \\Software\\Mine", "without a leading backslash"},
        {L"--settings-root Software\\Mine\\", "it ends with a backslash"},
        {L"--settings-root Software\\\\Mine", "it has an empty key name between two backslashes"},
        {L"--settings-root \"Software\\Mine\tTabbed\"", "it holds a control character"},
        {L"--settings-root Software\\" + std::wstring(247, L'k'), "it is longer than 255 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(korvex::toUtf8(c.arguments));
        // With a script, a root taken by mistake ends the run at once instead of showing a window.
        const kxtest::ProgramRun run = kxtest::runKorvexAsGiven(L"--script none.scr " + c.arguments, m_folder.path());
        EXPECT_EQ(run.exitCode, 2u) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.error));
        EXPECT_THAT(run.output,
                    HasSubstr("Usage: korvex [drawing] [--script FILE | --command LINE] [--settings-root KEY]"));
    }
    // The longest key that can be a root is one.
    const kxtest::SettingsRoot settings{L"e2e"};
    const std::wstring longest = settings.key() + L"\\" + std::wstring(254 - settings.key().size(), L'k');
    const kxtest::ProgramRun run =
        kxtest::runKorvexAsGiven(L"--script none.scr --settings-root " + longest, m_folder.path());
    EXPECT_EQ(run.exitCode, 2u) << run.output;
    EXPECT_THAT(run.output, HasSubstr("cannot read the script"));
}

}  // namespace
