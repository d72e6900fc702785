#pragma once
// Symbols of the host dialog framework DLL (kxui.dll). The DLL itself is built with
// KXUI_BUILD defined; everyone else imports.
#ifdef KXUI_BUILD
#define KXUI_API __declspec(dllexport)
#else
#define KXUI_API __declspec(dllimport)
#endif
