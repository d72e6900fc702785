#pragma once
#include <string>

namespace korvex {

// The result of a host operation that can fail for reasons a user must read: on failure the
// message says what went wrong, in words fit to show.
struct Outcome {
    bool ok = true;
    std::wstring message;

    static Outcome success(std::wstring message = {}) { return {true, std::move(message)}; }
    static Outcome failure(std::wstring message) { return {false, std::move(message)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace korvex
