#include "framework/CurrentMessage.h"

#include <exception>
#include <string>

namespace {
thread_local AfxCurrentMessage* t_current = nullptr;
}

AfxCurrentMessageScope::AfxCurrentMessageScope(AfxCurrentMessage& frame) : m_frame(frame) {
  frame.pPrevious = t_current;
  t_current = &frame;
}

AfxCurrentMessageScope::~AfxCurrentMessageScope() { t_current = m_frame.pPrevious; }

AfxCurrentMessage* AfxGetCurrentMessage() { return t_current; }

void AfxReportStoppedException(const wchar_t* where) noexcept {
  try {
    std::wstring text = L"kxafx: exception stopped in ";
    text += where;
    try {
      throw;
    } catch (const std::exception& e) {
      text += L": ";
      for (const char* c = e.what(); *c; ++c) text += static_cast<wchar_t>(static_cast<unsigned char>(*c));
    } catch (...) {
    }
    text += L"\n";
    OutputDebugStringW(text.c_str());
  } catch (...) {
  }
}
