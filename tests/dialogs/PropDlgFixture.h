#pragma once
// The properties dialog on the real host, as the command opens it, for tests that drive it
// inside its modal loop. The fixture fails every test that leaves a host text or object
// unreleased.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/PropDlg.h"
#include "host/KxOwnership.h"
#include "tests/support/DialogSettingsRoot.h"
#include "tests/support/HostTest.h"
#include "tests/support/TempFolder.h"

namespace kxtest {

class PropDlgTest : public HostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A copy of the sample, opened from the test's folder as the working drawing.
    void openCopyOf(const wchar_t* sample, const wchar_t* name);
    // A drawing file of these bytes in the test's folder, opened as the working drawing.
    void openFile(const std::string& bytes, const wchar_t* name);
    // Opens the dialog on the working drawing, as the command does, and runs the steps in it.
    INT_PTR run(std::vector<std::function<void(vorlik::PropDlg&)>> steps);

    // The dialog's remembered settings.
    void store(const wchar_t* key, DWORD value);
    std::optional<DWORD> stored(const wchar_t* key) const;

    DialogSettingsRoot m_settings;
    TempFolder m_folder;
    WIN32_FIND_DATAW m_fileFacts{};
    Kx::SummaryInfoPtr m_info;
};

// The calls into the host without the releases of what it handed out.
std::vector<std::wstring> HostCalls();

// Ends the dialog as its button does.
void Close(vorlik::PropDlg& dialog, int command);

}  // namespace kxtest
