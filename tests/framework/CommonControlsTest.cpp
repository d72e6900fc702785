#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <string>

namespace {

// The test program carries the manifest of kx_use_program_manifest, as korvex.exe does, so the
// framework's controls come from the side-by-side common controls of version 6 (the
// version number the library reports is no help: some builds report 5.81 for both).
TEST(CommonControls, VersionSixIsLoadedThroughTheManifest) {
    HMODULE comctl = ::GetModuleHandleW(L"comctl32.dll");
    ASSERT_NE(comctl, nullptr);
    std::wstring path(MAX_PATH, L'\0');
    path.resize(::GetModuleFileNameW(comctl, path.data(), static_cast<DWORD>(path.size())));
    std::transform(path.begin(), path.end(), path.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    EXPECT_NE(path.find(L"common-controls_6595b64144ccf1df_6."), std::wstring::npos) << testing::PrintToString(path);
    EXPECT_NE(::GetProcAddress(comctl, "TaskDialogIndirect"), nullptr);
}

}  // namespace
