#pragma once
#include <string>

namespace vorlik {

// Custom properties as apply reads them: the dialog's Custom list, or a set changed on the
// command line. Every row knows the custom entry of the drawing it was filled from, by the
// entry's index, so that what the host keeps with an entry (members of the file it does not
// know) stays with that entry whatever happens to the rows around it.
class CustomRows {
public:
    // The entry of a row added since.
    static constexpr int kNoEntry = -1;

    virtual ~CustomRows() = default;

    virtual int count() const = 0;
    // Reads row's name into name, whose room is used again, and answers the entry the row
    // stands for, or kNoEntry: the list gives both at once.
    virtual int readName(int row, std::wstring& name) const = 0;
    // Reads row's value into value, whose room is used again.
    virtual void readValue(int row, std::wstring& value) const = 0;
    // Row stands for another entry from now on: apply moved it, or made one for it.
    virtual void setEntryOf(int row, int entry) = 0;
};

}  // namespace vorlik
