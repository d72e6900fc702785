#include "framework/WindowMap.h"

#include <mutex>
#include <unordered_map>

namespace {

using AfxWindowMap::Entry;

std::mutex g_lock;
std::unordered_map<HWND, Entry> g_windows;

}  // namespace

namespace AfxWindowMap {

Entry Find(HWND hWnd) {
  std::lock_guard<std::mutex> guard(g_lock);
  const auto it = g_windows.find(hWnd);
  return it == g_windows.end() ? Entry{} : it->second;
}

bool Attach(HWND hWnd, CWnd* pWnd, WNDPROC superProc) {
  std::lock_guard<std::mutex> guard(g_lock);
  Entry& entry = g_windows[hWnd];
  if (entry.pWnd) return false;
  entry.pWnd = pWnd;
  if (superProc) entry.superProc = superProc;
  return true;
}

void Detach(HWND hWnd, bool keepForwarding) {
  std::lock_guard<std::mutex> guard(g_lock);
  const auto it = g_windows.find(hWnd);
  if (it == g_windows.end()) return;
  if (keepForwarding && it->second.superProc) {
    it->second.pWnd = nullptr;
  } else {
    g_windows.erase(it);
  }
}

void Erase(HWND hWnd) {
  std::lock_guard<std::mutex> guard(g_lock);
  g_windows.erase(hWnd);
}

}  // namespace AfxWindowMap
