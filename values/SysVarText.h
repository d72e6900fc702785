#pragma once

namespace vorlik {

// A host system variable as text, in one module-wide buffer of 300 characters (299 of text
// and the terminator). Every call overwrites the buffer and returns it, so a caller that needs
// a value past the next call copies it first. Reals and angles are rendered by the host's own
// conversions in the drawing's current units; shorts and longs as plain decimal integers;
// strings as they are. A variable the host cannot read, a string of 300 characters or more and
// a value of any other type give the empty text. Never null. Not reentrant: for the host's
// user-interface thread only.
const wchar_t* SysVarText(const wchar_t* name);

constexpr int kSysVarTextLength = 300;

}  // namespace vorlik
