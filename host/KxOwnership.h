#pragma once
#include <cstdlib>
#include <memory>
#include "host/KxDbDatabaseSummaryInfo.h"
#include "host/korx_free.h"

// Owners for what the host hands out, so that each is released exactly once, with the right
// function, on every path.
namespace Kx {

struct KorxFreeDeleter {
    void operator()(wchar_t* text) const { korx_free(text); }
};
struct CrtFreeDeleter {
    void operator()(wchar_t* text) const { std::free(text); }
};

// getLastSavedBy, RTSTR values and the answers of kxedGetString.
using KorxText = std::unique_ptr<wchar_t, KorxFreeDeleter>;
// Every other text of the host.
using CrtText = std::unique_ptr<wchar_t, CrtFreeDeleter>;
// The object of kxdbGetSummaryInfo.
using SummaryInfoPtr = std::unique_ptr<KxDbDatabaseSummaryInfo>;

}  // namespace Kx
