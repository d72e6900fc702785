#pragma once
#include <cstdint>
#include <string>

namespace vorlik {

// A file's size as the General page shows it: kilobytes below one megabyte (IDS_SIZE_KILOBYTES),
// megabytes from there on (IDS_SIZE_MEGABYTES), each with the amount to three significant digits and
// the grouped byte count: "1,020.00 KB (1,048,575 bytes)" in en-US. The whole 64-bit size
// counts, so files over 4 GiB show their true size. The variant with a locale name formats
// the numbers for that locale; the other for the user-default locale.
std::wstring FormatFileSize(std::uint64_t sizeInBytes);
std::wstring FormatFileSize(std::uint64_t sizeInBytes, const wchar_t* localeName);

}  // namespace vorlik
