// Reads every cell of a report list in another process as a screen reader or a test tool
// does: LVM_GETITEMTEXTW with the item and its buffer placed in the list's process. Writes
// the rows, a line each with the cells separated by tabs, as UTF-16 into a file.
//   dialogs_list_reader LIST-WINDOW-IN-HEX COLUMNS OUTPUT-FILE
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr int kRoom = 1024;

struct Remote {
    LVITEMW item;
    wchar_t text[kRoom];
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        return 2;
    }
    const auto list = reinterpret_cast<HWND>(static_cast<INT_PTR>(std::wcstoull(argv[1], nullptr, 16)));
    const int columns = _wtoi(argv[2]);
    DWORD process = 0;
    ::GetWindowThreadProcessId(list, &process);
    const HANDLE other = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process);
    if (!other) {
        return 3;
    }
    auto* remote = static_cast<Remote*>(::VirtualAllocEx(other, nullptr, sizeof(Remote), MEM_COMMIT, PAGE_READWRITE));
    if (!remote) {
        return 4;
    }
    std::wstring rows;
    const auto count = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < columns; ++column) {
            LVITEMW item{};
            item.iSubItem = column;
            item.pszText = remote->text;
            item.cchTextMax = kRoom;
            ::WriteProcessMemory(other, &remote->item, &item, sizeof item, nullptr);
            const auto length = static_cast<int>(::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                                                                reinterpret_cast<LPARAM>(&remote->item)));
            wchar_t text[kRoom] = {};
            ::ReadProcessMemory(other, remote->text, text, sizeof text, nullptr);
            rows.append(text, static_cast<std::size_t>(std::clamp(length, 0, kRoom - 1)));
            rows += column + 1 < columns ? L'\t' : L'\n';
        }
    }
    ::VirtualFreeEx(other, remote, 0, MEM_RELEASE);
    ::CloseHandle(other);
    FILE* out = _wfopen(argv[3], L"wb");
    if (!out) {
        return 5;
    }
    std::fwrite(rows.data(), sizeof(wchar_t), rows.size(), out);
    std::fclose(out);
    return 0;
}
