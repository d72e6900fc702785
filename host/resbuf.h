#pragma once
#include <cstdint>

// Result codes of the host's variable, conversion and prompt calls.
constexpr int RTNORM = 5100;
constexpr int RTERROR = -5001;
// A prompt that the user cancelled (Escape), or that a script had no more answers for.
constexpr int RTCAN = -5002;

// Type codes of a result buffer.
constexpr short RTREAL = 5001;
constexpr short RTPOINT = 5002;
constexpr short RTSHORT = 5003;
constexpr short RTANG = 5004;
constexpr short RTSTR = 5005;
constexpr short RT3DPOINT = 5009;
constexpr short RTLONG = 5010;

// One value handed out by the host. An RTSTR value is a new text that the receiver releases
// with korx_free.
struct resbuf {
    resbuf* rbnext;
    short restype;
    union {
        double rreal;
        double rpoint[3];
        short rint;
        wchar_t* rstring;
        std::int32_t rlong;
    } resval;
};
