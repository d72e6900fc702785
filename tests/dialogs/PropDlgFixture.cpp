#include "tests/dialogs/PropDlgFixture.h"

#include <utility>

#include "korvex/core/Documents.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/HostSeams.h"
#include "module/DrawingFileLookup.h"
#include "tests/support/ModalSteps.h"

namespace kxtest {
namespace {

constexpr wchar_t kSettingsKey[] = L"\\PropertiesDialog";

}  // namespace

void PropDlgTest::SetUp() {
    HostTest::SetUp();
    korvex::seams::freezeClock(KxDbDate::fromCalendar(3, 1, 2025, 12, 0, 0, 0));
}

void PropDlgTest::TearDown() {
    m_info.reset();
    HostTest::TearDown();
}

void PropDlgTest::openCopyOf(const wchar_t* sample, const wchar_t* name) {
    openFile(readBytes(samplePath(sample)), name);
}

void PropDlgTest::openFile(const std::string& bytes, const wchar_t* name) {
    writeBytes(m_folder.file(name), bytes);
    ASSERT_TRUE(korvex::Documents::instance().open(m_folder.file(name)));
}

INT_PTR PropDlgTest::run(std::vector<std::function<void(vorlik::PropDlg&)>> steps) {
    KxDbDatabaseSummaryInfo* info = nullptr;
    EXPECT_EQ(Kx::eOk, kxdbGetSummaryInfo(korvex::Documents::instance().working(), info));
    m_info.reset(info);
    vorlik::LookUpDrawingFile(m_fileFacts);
    korvex::journal::start();
    korvex::journal::clear();
    vorlik::PropDlg dialog;
    dialog.m_pFileFacts = &m_fileFacts;
    dialog.m_pSummaryInfo = m_info.get();
    std::vector<std::function<void()>> bound;
    for (auto& step : steps) {
        bound.push_back([&dialog, step] { step(dialog); });
    }
    return RunSteps(dialog, std::move(bound));
}

void PropDlgTest::store(const wchar_t* key, DWORD value) {
    ASSERT_EQ(ERROR_SUCCESS, ::RegSetKeyValueW(HKEY_CURRENT_USER, (m_settings.key() + kSettingsKey).c_str(), key,
                                               REG_DWORD, &value, sizeof value));
}

std::optional<DWORD> PropDlgTest::stored(const wchar_t* key) const {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (::RegGetValueW(HKEY_CURRENT_USER, (m_settings.key() + kSettingsKey).c_str(), key, RRF_RT_REG_DWORD, nullptr,
                       &value, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::wstring> HostCalls() {
    std::vector<std::wstring> calls = korvex::journal::entries();
    std::erase_if(calls, [](const std::wstring& c) { return c.starts_with(L"free(") || c.starts_with(L"korx_free("); });
    return calls;
}

void Close(vorlik::PropDlg& dialog, int command) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
}

}  // namespace kxtest
