#pragma once
#include <windows.h>
#include <memory>

namespace kxtest {

struct HandleCloser {
    void operator()(HANDLE handle) const noexcept { CloseHandle(handle); }
};
// A kernel handle (process, thread, pipe end), closed when its owner's scope is left.
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

}  // namespace kxtest
