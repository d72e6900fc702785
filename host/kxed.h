#pragma once
#include "host/KxExport.h"
#include "host/resbuf.h"

// Reads a system variable into result; RTNORM when result was filled.
KXCORE_API int kxedGetVar(const wchar_t* varName, resbuf* result);
