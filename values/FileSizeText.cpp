#include "values/FileSizeText.h"

#include <windows.h>

#include "framework/SafeFormat.h"
#include "resources/resource.h"
#include "values/NumberFormat.h"

namespace vorlik {

namespace {

constexpr std::uint64_t kMegabyte = 0x100000;
constexpr double kPerKilobyte = 1.0 / 1024.0;
constexpr double kPerMegabyte = 1.0 / 1048576.0;

}  // namespace

std::wstring FormatFileSize(std::uint64_t sizeInBytes, const wchar_t* localeName) {
    // The two number texts live in separate areas, so both stay valid until formatted.
    const wchar_t* bytes = FormatGroupedInteger(sizeInBytes, localeName);
    const bool belowMegabyte = sizeInBytes < kMegabyte;
    const double amount = static_cast<double>(sizeInBytes) * (belowMegabyte ? kPerKilobyte : kPerMegabyte);
    const wchar_t* amountText = FormatGroupedDecimal(amount, localeName);
    // A format string of a replaced resource library that does not match gives the empty text.
    return AfxFormatStringN(belowMegabyte ? IDS_SIZE_KILOBYTES : IDS_SIZE_MEGABYTES, amountText, bytes);
}

std::wstring FormatFileSize(std::uint64_t sizeInBytes) {
    return FormatFileSize(sizeInBytes, LOCALE_NAME_USER_DEFAULT);
}

}  // namespace vorlik
