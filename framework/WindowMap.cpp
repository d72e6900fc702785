#include "framework/WindowMap.h"

#include <mutex>
#include <unordered_map>

namespace {

using AfxWindowMap::Entry;

// Never destroyed: objects that outlive static destruction (thread-local temporaries, a
// window object of the application) still look themselves up as they go.
struct Windows {
    std::mutex lock;
    std::unordered_map<HWND, Entry> entries;
};

Windows& State() {
    static Windows* const windows = new Windows;
    return *windows;
}

}  // namespace

namespace AfxWindowMap {

Entry Find(HWND hWnd) {
    Windows& windows = State();
    std::lock_guard<std::mutex> guard(windows.lock);
    const auto it = windows.entries.find(hWnd);
    // The entry is copied out, so the caller can use it after the lock is released.
    return it == windows.entries.end() ? Entry{} : it->second;
}

bool Attach(HWND hWnd, CWnd* pWnd, WNDPROC superProc) {
    Windows& windows = State();
    std::lock_guard<std::mutex> guard(windows.lock);
    Entry& entry = windows.entries[hWnd];
    if (entry.pWnd) {
        return false;
    }
    entry.pWnd = pWnd;
    if (superProc) {
        entry.superProc = superProc;
    }
    return true;
}

void Detach(HWND hWnd, bool keepForwarding) {
    Windows& windows = State();
    std::lock_guard<std::mutex> guard(windows.lock);
    const auto it = windows.entries.find(hWnd);
    if (it == windows.entries.end()) {
        return;
    }
    if (keepForwarding && it->second.superProc) {
        it->second.pWnd = nullptr;
    } else {
        windows.entries.erase(it);
    }
}

void Erase(HWND hWnd) {
    Windows& windows = State();
    std::lock_guard<std::mutex> guard(windows.lock);
    windows.entries.erase(hWnd);
}

}  // namespace AfxWindowMap
