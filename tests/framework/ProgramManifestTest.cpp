// Every program of ours that shows windows declares in its manifest what it is built for:
// common controls version 6 and awareness of each monitor's scale (version 2). Wine treats
// every program as aware of the scale whatever it declares, so the declaration itself is
// what is read here, from the built programs beside this one.
#include <gtest/gtest.h>

#include <windows.h>

#include <regex>
#include <string>

namespace {

std::wstring ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

// The program's manifest (resource 1 of type 24), or nothing.
std::string ManifestOf(const std::wstring& program) {
    HMODULE image =
        ::LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!image) {
        return {};
    }
    std::string text;
    if (HRSRC found = ::FindResourceW(image, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
        if (const void* data = ::LockResource(::LoadResource(image, found))) {
            text.assign(static_cast<const char*>(data), ::SizeofResource(image, found));
        }
    }
    ::FreeLibrary(image);
    return text;
}

TEST(ProgramManifest, EveryProgramWithWindowsDeclaresCommonControlsSixAndPerMonitorScale) {
    const std::regex commonControls(R"(name="Microsoft\.Windows\.Common-Controls"\s+version="6\.)");
    const std::regex perMonitorV2(R"(<dpiAwareness\b[^>]*>\s*PerMonitorV2\s*</dpiAwareness>)");
    // Older systems read only this element: "true/pm" is per monitor there.
    const std::regex perMonitor(R"(<dpiAware\b[^>]*>\s*true/pm\s*</dpiAware>)");
    for (const wchar_t* program : {L"korvex.exe", L"korvex_ui_showcase.exe", L"korvex_ui_dialog_tests.exe",
                                   L"framework_ui_test.exe", L"bench_list_fill.exe", L"module_resources.exe",
                                   L"korvex_app_window_tests.exe", L"dialogs_tests.exe", L"dialogs_showcase.exe"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(program)));
        const std::string manifest = ManifestOf(ProgramFolder() + program);
        ASSERT_FALSE(manifest.empty());
        EXPECT_TRUE(std::regex_search(manifest, commonControls));
        EXPECT_TRUE(std::regex_search(manifest, perMonitorV2));
        EXPECT_TRUE(std::regex_search(manifest, perMonitor));
    }
}

}  // namespace
