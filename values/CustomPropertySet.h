#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "host/KxDbDatabaseSummaryInfo.h"
#include "values/CustomRows.h"

namespace vorlik {

// A drawing's custom properties as plain rows, for changes made without the dialog: each row
// knows the entry it stands for, and apply writes the rows back as it writes the dialog's list.
class CustomPropertySet : public CustomRows {
public:
    struct Row {
        std::wstring name;
        std::wstring value;
        int entry = kNoEntry;
    };

    // The rows of the information's custom entries, row i for entry i.
    explicit CustomPropertySet(const KxDbDatabaseSummaryInfo& info);

    const std::vector<Row>& rows() const { return m_rows; }
    // The row whose name equals name without regard to letter case, or -1.
    int find(std::wstring_view name) const;
    // Gives the property of that name (in any letter case) the value, keeping the name as it
    // stands, or appends a property.
    void set(const std::wstring& name, const std::wstring& value);
    // Gives row the value; appends a property (one of no entry yet).
    void setValue(int row, const std::wstring& value);
    void append(const std::wstring& name, const std::wstring& value);
    // Deletes the property of that name, in any letter case; false when there is none.
    bool erase(std::wstring_view name);

    int count() const override;
    int readName(int row, std::wstring& name) const override;
    void readValue(int row, std::wstring& value) const override;
    void setEntryOf(int row, int entry) override;

private:
    std::vector<Row> m_rows;
};

}  // namespace vorlik
