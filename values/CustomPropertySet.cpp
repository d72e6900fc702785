#include "values/CustomPropertySet.h"

#include "values/CaseFolding.h"
#include "values/PropertiesSnapshot.h"

namespace vorlik {

CustomPropertySet::CustomPropertySet(const KxDbDatabaseSummaryInfo& info) {
    ForEachCustomRow(info, [this](const wchar_t* name, const wchar_t* value) {
        m_rows.push_back({name, value, static_cast<int>(m_rows.size())});
    });
}

int CustomPropertySet::find(std::wstring_view name) const {
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (EqualIgnoringCase(m_rows[row].name, name)) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

void CustomPropertySet::set(const std::wstring& name, const std::wstring& value) {
    const int row = find(name);
    if (row >= 0) {
        setValue(row, value);
    } else {
        append(name, value);
    }
}

void CustomPropertySet::setValue(int row, const std::wstring& value) {
    m_rows.at(static_cast<std::size_t>(row)).value = value;
}

void CustomPropertySet::append(const std::wstring& name, const std::wstring& value) {
    m_rows.push_back({name, value, kNoEntry});
}

bool CustomPropertySet::erase(std::wstring_view name) {
    const int row = find(name);
    if (row < 0) {
        return false;
    }
    m_rows.erase(m_rows.begin() + row);
    return true;
}

int CustomPropertySet::count() const {
    return static_cast<int>(m_rows.size());
}

int CustomPropertySet::readName(int row, std::wstring& name) const {
    const Row& r = m_rows.at(static_cast<std::size_t>(row));
    name = r.name;
    return r.entry;
}

void CustomPropertySet::readValue(int row, std::wstring& value) const {
    value = m_rows.at(static_cast<std::size_t>(row)).value;
}

void CustomPropertySet::setEntryOf(int row, int entry) {
    m_rows.at(static_cast<std::size_t>(row)).entry = entry;
}

}  // namespace vorlik
