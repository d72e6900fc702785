#pragma once
#include <string>
#include "host/KxExport.h"
#include "korvex/core/DrawingFormat.h"

// Drawing files on disk, in the format of DrawingFormat.h. Paths are full paths of any length.
namespace korvex::drawing_file {

using drawing_format::ReadResult;

// Reads the file at path. Nothing is ever written to it here.
KXCORE_API ReadResult read(const std::wstring& path);

// Writes data to a new temporary file beside path, then puts it in place of path in one step,
// so that path holds either the old or the new drawing, never a part of one. The temporary
// file's name is temporaryPrefix(path) followed by eight hexadecimal digits and ".tmp"; files
// of that form that a save cut short left beside path are removed first.
KXCORE_API Outcome write(const std::wstring& path, const DrawingData& data);

// "~" and the drawing's file name (shortened when a long name would make the temporary
// file's name too long for a folder entry), then ".kx".
KXCORE_API std::wstring temporaryPrefix(const std::wstring& path);

}  // namespace korvex::drawing_file
