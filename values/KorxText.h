#pragma once
#include <memory>

#include "host/korx_free.h"

// A text the host handed out for release with korx_free (RTSTR values, getLastSavedBy). Held
// from the moment it arrives, so it is released on every path.
struct KorxFreeDeleter {
    void operator()(wchar_t* text) const { korx_free(text); }
};
using KorxText = std::unique_ptr<wchar_t, KorxFreeDeleter>;
