#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/KxStatus.h"
#include "host/resbuf.h"

// A stand-in for the host services that values/ calls (kxcore.dll). It is a DLL of its own, so
// the code under test is built and linked exactly as against the real host, imports and all.
// A test scripts what the host answers and reads back what the host was asked; assigning a
// fresh FakeHost resets both.
#ifdef KXCORE_BUILD
#define FAKE_HOST_API __declspec(dllexport)
#else
#define FAKE_HOST_API __declspec(dllimport)
#endif

// One system variable as kxedGetVar hands it out.
struct FakeVariable {
    short type;
    double real = 0.0;         // RTREAL, RTANG
    std::int32_t integer = 0;  // RTSHORT, RTLONG
    std::wstring text;         // RTSTR: handed out as a new text, released with korx_free
};

struct FakeConversionCall {
    bool angle;  // kxdbAngToS rather than kxdbRToS
    double value;
    int unit;
    int precision;
    std::size_t bufferLength;
};

struct FakeKeyCall {
    std::wstring key;
    const void* info;
};

struct FakeHost {
    // What the host answers. Names missing from variables are not readable.
    std::map<std::wstring, FakeVariable> variables;
    // The text kxdbRToS and kxdbAngToS write and the status they return; with any status but
    // RTNORM they write the empty text, as the host does.
    std::wstring conversionText;
    int conversionStatus = RTNORM;
    // The judgement of kxdbValidateCustomSummaryInfoKey. Without one the host's own rule
    // applies: empty names and names with < > / \ " : ; ? * | = ` or control characters are
    // refused.
    std::optional<Kx::ErrorStatus> keyStatus;

    // What the host was asked.
    std::vector<std::wstring> variablesRead;
    std::vector<FakeConversionCall> conversions;
    std::vector<FakeKeyCall> keysJudged;
    std::set<const void*> textsOutstanding;  // handed out and not yet released
    int foreignReleases = 0;                 // korx_free of a text the host never handed out
};

FAKE_HOST_API FakeHost& TheFakeHost();
