/*
 * Walks the process's address space region by region and collects the paths of mapped files whose
 * last component matches the wanted name.
 */
#include "tests/module/MappedFiles.h"

#include <windows.h>
#include <psapi.h>

namespace kxtest {

namespace {

// The separator test keeps vorlik.dll from matching C:\bin\myvorlik.dll; a bare name without a
// folder never matches.
bool endsWithFileName(const std::wstring& path, const std::wstring& fileName) {
    if (path.size() <= fileName.size()) {
        return false;
    }
    const wchar_t separator = path[path.size() - fileName.size() - 1];
    if (separator != L'\\' && separator != L'/') {
        return false;
    }
    return CompareStringOrdinal(path.c_str() + path.size() - fileName.size(), -1, fileName.c_str(), -1, TRUE) ==
           CSTR_EQUAL;
}

}  // namespace

std::vector<std::wstring> mappedFilesNamed(const std::wstring& fileName) {
    std::vector<std::wstring> found;
    const void* lastAllocation = nullptr;
    MEMORY_BASIC_INFORMATION region{};
    // VirtualQuery fails past the last user address, which ends the walk.
    for (const char* address = nullptr; VirtualQuery(address, &region, sizeof(region)) == sizeof(region);
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        const bool mapped = region.Type == MEM_MAPPED || region.Type == MEM_IMAGE;
        // One image spans adjacent regions sharing an AllocationBase, so this lists it once.
        if (!mapped || region.AllocationBase == lastAllocation) {
            continue;
        }
        lastAllocation = region.AllocationBase;
        wchar_t path[2048] = {};
        // Gives a device path, without a drive letter.
        const DWORD length = GetMappedFileNameW(GetCurrentProcess(), region.BaseAddress, path, 2048);
        if (length > 0 && endsWithFileName(std::wstring(path, length), fileName)) {
            found.emplace_back(path, length);
        }
    }
    return found;
}

}  // namespace kxtest
