#pragma once
// Export macro of kxafx.dll: the DLL itself is built with KXAFX_BUILD defined; every user of
// the framework imports.
#ifdef KXAFX_BUILD
#define AFX_API __declspec(dllexport)
#else
#define AFX_API __declspec(dllimport)
#endif
