#pragma once
#include "module/CommandLineIo.h"

namespace vorlik {

// The command DWGPROP, run by the host on its main thread: the working drawing's properties
// on the command line, for scripts and batches. It asks for an option, then for what that
// option needs:
//   LIST                   every summary text and custom property, a line each:
//                          kind TAB name TAB value (kind "summary" or "custom")
//   GET name               the value of the custom property of that name, in any letter case
//   SET name value         adds the property, or gives the one of that name the value
//   DELETE name            deletes the custom property of that name
//   SUMMARY field text     sets TITLE, SUBJECT, AUTHOR, KEYWORDS, COMMENTS or HYPERLINKBASE
//   IMPORT path            SET for every line of a tab-separated UTF-8 file
//   EXPORT path            writes the custom properties to such a file
// Keywords in any letter case. New names pass the Add dialog's full check. A refused input
// prints one line saying what and why, changes nothing and fails the command. A change is
// written as the dialog's OK writes it, and committed at the end of the command.
void DwgPropCommand();

// The same, talking to io.
void RunDwgProp(CommandLineIo& io);

}  // namespace vorlik
