#pragma once
// Symbols of the host's core services DLL (kxcore.dll). The DLL itself is built with
// KXCORE_BUILD defined; everyone else imports.
#ifdef KXCORE_BUILD
#define KXCORE_API __declspec(dllexport)
#else
#define KXCORE_API __declspec(dllimport)
#endif
