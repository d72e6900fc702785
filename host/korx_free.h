#pragma once
#include "host/KxExport.h"

// Releases a text that the host handed out for release with korx_free (RTSTR values,
// getLastSavedBy). Null is ignored.
KXCORE_API void korx_free(void* text);
