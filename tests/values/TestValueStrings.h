#pragma once

// The value texts' strings come from the test program's own string table, built from the
// English texts of resources/strings.rc, in place of the resource library. A withheld string
// is missing, as from a resource library that lacks it, until the strings are restored.
void WithholdString(unsigned id);
void RestoreStrings();
