#pragma once
#include <windows.h>

#include <string>

namespace vorlik {

// The path of the working drawing's file as it is looked up on disk: the DWGPREFIX text
// followed directly by the DWGNAME text, in the \\?\ form when it is MAX_PATH characters or
// longer, so a deeply placed file is still found. Empty when there is nothing to look up: a
// drawing the host says was never saved under a name (DWGTITLED 0; the host then names a
// folder and a file that are not the drawing's), or a folder text that is empty or not an
// absolute path, which would look in whatever folder is current. When DWGTITLED cannot be
// read the drawing is taken to have its file.
std::wstring DrawingLookupPath();

// Fills record with what the directory lookup of DrawingLookupPath() returned, or sets its
// file name to the empty text, the one mark of a file that was not found.
void LookUpDrawingFile(WIN32_FIND_DATAW& record);

}  // namespace vorlik
