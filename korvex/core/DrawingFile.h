#pragma once
#include <string>
#include "host/KxExport.h"
#include "korvex/core/DrawingFormat.h"

// Drawing files on disk, in the format of DrawingFormat.h.
namespace korvex::drawing_file {

using drawing_format::ReadResult;

// Reads the file at path. Nothing is ever written to it here.
KXCORE_API ReadResult read(const std::wstring& path);

// Writes data to a new file beside path, then puts it in place of path in one step, so that
// path holds either the old or the new drawing, never a part of one.
KXCORE_API Outcome write(const std::wstring& path, const DrawingData& data);

}  // namespace korvex::drawing_file
