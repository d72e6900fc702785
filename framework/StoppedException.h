#pragma once
// Called by every window and dialog procedure for an exception it stopped: user32 must
// never see one. Internal to the framework DLL.

void AfxReportStoppedException(const wchar_t* where) noexcept;
