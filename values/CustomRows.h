#pragma once
#include <string>

namespace vorlik {

// The Custom list as apply reads it. Every row knows the custom entry of the drawing it was
// filled from, by the entry's index, so that what the host keeps with an entry (members of
// the file it does not know) stays with that entry whatever happens to the rows around it.
class CustomRows {
public:
    // The entry of a row added in the dialog.
    static constexpr int kNoEntry = -1;

    virtual ~CustomRows() = default;

    virtual int count() const = 0;
    // The entry row stands for, or kNoEntry.
    virtual int entryOf(int row) const = 0;
    // Reads row's name and value into texts whose room is used again from row to row.
    virtual void read(int row, std::wstring& name, std::wstring& value) const = 0;
    // Row stands for another entry from now on: apply moved it, or made one for it.
    virtual void setEntryOf(int row, int entry) = 0;
};

}  // namespace vorlik
