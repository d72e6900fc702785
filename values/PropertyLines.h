#pragma once
#include <string>
#include <string_view>
#include <vector>

// Custom properties as lines of tab-separated text, as spreadsheets and text editors give and
// take them: a property a line, its name and its value separated by a tab, lines ended by CR
// LF. A text holding a tab, a line break or a double quote is written in double quotes with
// each inner quote doubled, so that it comes back as it went.
namespace vorlik {

// Appends text as one field of such a line, quoted where it must be.
void AppendPropertyField(std::wstring& out, std::wstring_view text);

// A name and its value as read from a line, and the line's number (from 1) where it began.
struct PropertyLine {
    std::wstring name;
    std::wstring value;
    int line = 0;

    bool operator==(const PropertyLine&) const = default;
};

// Reads such lines, ended by CR LF, LF or CR, the last one with or without its end. A line
// without a tab is a name with an empty value; an empty line is skipped; the fields after the
// second are left out. A field that opens with a double quote runs to its closing quote, line
// breaks included, with doubled quotes read as one; what follows the closing quote up to the
// next tab or line end is kept as it stands, and a quote that never closes takes the rest of
// the text.
std::vector<PropertyLine> ReadPropertyLines(std::wstring_view text);

}  // namespace vorlik
