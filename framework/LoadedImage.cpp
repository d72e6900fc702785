#include "framework/LoadedImage.h"

#include <cstddef>
#include <cstring>

namespace {

bool IsReadable(DWORD protect) {
    if (protect & (PAGE_GUARD | PAGE_NOACCESS)) {
        return false;
    }
    return (protect & (PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE |
                       PAGE_EXECUTE_WRITECOPY)) != 0;
}

}  // namespace

unsigned long long AfxImageFingerprint(HMODULE hModule) {
    // Data-file handles carry flags in their low bits; the mapping starts below them.
    const auto* base = reinterpret_cast<const unsigned char*>(reinterpret_cast<ULONG_PTR>(hModule) & ~ULONG_PTR{3});
    if (!base) {
        return 0;
    }
    MEMORY_BASIC_INFORMATION info{};
    if (::VirtualQuery(base, &info, sizeof info) != sizeof info) {
        return 0;
    }
    if (info.State != MEM_COMMIT || info.AllocationBase != base || !IsReadable(info.Protect)) {
        return 0;
    }
    if (info.Type != MEM_IMAGE && info.Type != MEM_MAPPED) {
        return 0;
    }
    const size_t readable = info.RegionSize;
    if (readable < sizeof(IMAGE_DOS_HEADER)) {
        return 0;
    }
    IMAGE_DOS_HEADER dos;
    std::memcpy(&dos, base, sizeof dos);
    if (dos.e_magic != IMAGE_DOS_SIGNATURE || dos.e_lfanew < 0) {
        return 0;
    }
    const size_t ntOffset = static_cast<size_t>(dos.e_lfanew);
    if (ntOffset > readable || readable - ntOffset < sizeof(IMAGE_NT_HEADERS64)) {
        return 0;
    }
    IMAGE_NT_HEADERS64 nt;
    std::memcpy(&nt, base + ntOffset, sizeof nt);
    if (nt.Signature != IMAGE_NT_SIGNATURE) {
        return 0;
    }
    // FNV-1a over the DOS and NT headers: they hold the link time stamp, the number of
    // sections and the code, data and image sizes. The section table itself is not hashed.
    const size_t headerBytes = ntOffset + sizeof nt;
    unsigned long long hash = 14695981039346656037ull;
    for (size_t i = 0; i < headerBytes; ++i) {
        hash ^= base[i];
        hash *= 1099511628211ull;
    }
    return hash == 0 ? 1 : hash;
}
