#include "tests/e2e/RunProgram.h"

#include <windows.h>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>
#include "tests/e2e/OwnedHandle.h"

namespace kxtest {
namespace {

constexpr ULONGLONG kRunLimitMs = 30'000;
// How long the wait for the program's end lasts before the pipe is read again.
constexpr DWORD kReadIntervalMs = 10;

struct AttributeListDeleter {
    void operator()(LPPROC_THREAD_ATTRIBUTE_LIST list) const noexcept { DeleteProcThreadAttributeList(list); }
};

// The attribute of a new process that lets it inherit this one handle and no other.
class OnlyInherited {
public:
    explicit OnlyInherited(HANDLE handle) : m_handle(handle) {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        m_storage.resize(size);
        const auto list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(m_storage.data());
        if (!InitializeProcThreadAttributeList(list, 1, 0, &size)) {
            throw std::runtime_error("no attribute list");
        }
        m_list.reset(list);
        // The list refers to m_handle, which lives as long as the list.
        if (!UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &m_handle, sizeof m_handle, nullptr,
                                       nullptr)) {
            throw std::runtime_error("no handle list");
        }
    }
    OnlyInherited(const OnlyInherited&) = delete;
    OnlyInherited& operator=(const OnlyInherited&) = delete;

    LPPROC_THREAD_ATTRIBUTE_LIST list() const { return m_list.get(); }

private:
    HANDLE m_handle;
    std::vector<char> m_storage;
    std::unique_ptr<_PROC_THREAD_ATTRIBUTE_LIST, AttributeListDeleter> m_list;
};

// Appends what the pipe holds now, without waiting for more.
void readAvailable(HANDLE pipe, std::string& output) {
    char buffer[4096];
    DWORD available = 0;
    while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
        DWORD got = 0;
        if (!ReadFile(pipe, buffer, std::min<DWORD>(available, sizeof buffer), &got, nullptr) || got == 0) {
            return;
        }
        output.append(buffer, got);
    }
}

}  // namespace

ProgramRun runProgram(const std::wstring& exe, const std::wstring& arguments, const std::wstring& folder) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) {
        throw std::runtime_error("no pipe");
    }
    const OwnedHandle reading(readEnd);
    OwnedHandle writing(writeEnd);
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    // Only the write end goes to the program: an inheritable handle that another run of
    // this process makes meanwhile (its own pipe) must not keep that run waiting on us.
    const OnlyInherited inherited(writeEnd);
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = INVALID_HANDLE_VALUE;
    startup.StartupInfo.hStdOutput = writeEnd;
    startup.StartupInfo.hStdError = writeEnd;
    startup.lpAttributeList = inherited.list();
    std::wstring commandLine = L"\"" + exe + L"\" " + arguments;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, TRUE, EXTENDED_STARTUPINFO_PRESENT, nullptr,
                        folder.c_str(), &startup.StartupInfo, &started)) {
        throw std::runtime_error("the program did not start");
    }
    const OwnedHandle process(started.hProcess);
    CloseHandle(started.hThread);
    writing.reset();

    // The pipe is read while the program runs (a full pipe would stall it) and once more
    // after it has ended: all it wrote is in the pipe by then. Its end of file is not waited
    // for, since a process it started may hold the pipe open long after; the desktop process
    // that the first window of a session starts inherits the program's output so.
    ProgramRun run{0, {}};
    const ULONGLONG deadline = GetTickCount64() + kRunLimitMs;
    while (WaitForSingleObject(process.get(), kReadIntervalMs) == WAIT_TIMEOUT) {
        readAvailable(readEnd, run.output);
        if (GetTickCount64() >= deadline) {
            TerminateProcess(process.get(), 99);
            WaitForSingleObject(process.get(), INFINITE);
        }
    }
    readAvailable(readEnd, run.output);
    GetExitCodeProcess(process.get(), &run.exitCode);
    return run;
}

}  // namespace kxtest
