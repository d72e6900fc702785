#pragma once
#include <string>
#include "host/KxExport.h"
#include "korvex/core/DrawingData.h"
#include "korvex/core/Outcome.h"

// The drawing file's format: a UTF-8 JSON object (no byte-order mark written, one accepted)
//
//   "format": "korvex-drawing", "version": 1             required
//   "title", "subject", "author", "keywords", "comments",
//   "lastSavedBy", "revisionNumber", "hyperlinkBase"     texts
//   "custom": [ {"name": text, "value": text}, ... ]     in the drawing's order
//   "created", "updated"                                 local time "YYYY-MM-DDThh:mm:ss.fff", or null
//   "editingTime"                                        total editing time, whole milliseconds
//                                                        (0 up to 2^31 - 1 days)
//   "savedByApplication", "savedByMaker"                 texts: who saved it last
//
// Every member is optional but the first two; a missing text is empty; of a member named twice
// the last counts. Members this host does not know, at the top level and in custom entries,
// are kept byte for byte as they stood and written back after the known ones. A file of a newer
// version, one whose known members have the wrong form, one with U+0000 in a text that the host
// hands to modules (all but "savedByApplication" and "savedByMaker"), one nested deeper than 256
// levels, or one with anything but white space after its object, is refused, never guessed at;
// the refusal says where in the file the fault lies.
namespace korvex::drawing_format {

inline constexpr const char* kFormatName = "korvex-drawing";
inline constexpr int kVersion = 1;

struct ReadResult {
    Outcome outcome;
    DrawingData data;
};

KXCORE_API ReadResult parse(const std::string& utf8);
KXCORE_API std::string serialize(const DrawingData& data);

}  // namespace korvex::drawing_format
