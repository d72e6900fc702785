#include "module/DwgPropCommand.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "framework/SafeFormat.h"
#include "framework/StringResource.h"
#include "module/TextFile.h"
#include "module/WorkingSummaryInfo.h"
#include "resources/resource.h"
#include "values/CaseFolding.h"
#include "values/CustomPropertyName.h"
#include "values/CustomPropertySet.h"
#include "values/PastePlan.h"
#include "values/PropertiesApply.h"
#include "values/PropertiesSnapshot.h"
#include "values/PropertyLines.h"

namespace vorlik {
namespace {

enum class Option { kList, kGet, kSet, kDelete, kSummary, kImport, kExport };

struct OptionKeyword {
    const wchar_t* keyword;
    Option option;
};
constexpr std::array<OptionKeyword, 7> kOptions{{{L"LIST", Option::kList},
                                                 {L"GET", Option::kGet},
                                                 {L"SET", Option::kSet},
                                                 {L"DELETE", Option::kDelete},
                                                 {L"SUMMARY", Option::kSummary},
                                                 {L"IMPORT", Option::kImport},
                                                 {L"EXPORT", Option::kExport}}};

struct SummaryField {
    const wchar_t* keyword;
    std::wstring SummaryTexts::*text;
};
constexpr std::array<SummaryField, 6> kFields{{{L"TITLE", &SummaryTexts::title},
                                               {L"SUBJECT", &SummaryTexts::subject},
                                               {L"AUTHOR", &SummaryTexts::author},
                                               {L"KEYWORDS", &SummaryTexts::keywords},
                                               {L"COMMENTS", &SummaryTexts::comments},
                                               {L"HYPERLINKBASE", &SummaryTexts::hyperlinkBase}}};

template <typename Table>
auto Find(const Table& table, std::wstring_view keyword) -> const typename Table::value_type* {
    for (const auto& entry : table) {
        if (EqualIgnoringCase(entry.keyword, keyword)) {
            return &entry;
        }
    }
    return nullptr;
}

// Why a new name is refused, or the empty text when it is not.
std::wstring NameRefusal(CustomNameCheck check, std::wstring_view typed) {
    switch (check) {
        case CustomNameCheck::kNameEmpty:
            return AfxLoadString(IDS_DWGPROP_NAME_EMPTY);
        case CustomNameCheck::kNameUnsupportedCharacters:
            return AfxFormatStringN(IDS_DWGPROP_NAME_REFUSED, typed);
        default:
            return {};
    }
}

// The new name's check without the uniqueness test: a name already there is the property SET
// changes.
CustomNameVerdict CheckNewName(std::wstring_view typed) {
    return CheckCustomPropertyName(typed, {});
}

// One run of the command on the working drawing's summary information.
class DwgProp {
public:
    DwgProp(CommandLineIo& io, KxDbDatabaseSummaryInfo& info)
        : m_io(io), m_info(info), m_texts(TakeSummaryTexts(info)), m_properties(info) {}

    void run() {
        std::wstring keyword;
        if (!ask(IDS_DWGPROP_PROMPT_OPTION, false, keyword)) {
            return;
        }
        const OptionKeyword* option = Find(kOptions, keyword);
        if (option == nullptr) {
            m_io.fail(AfxFormatStringN(IDS_DWGPROP_UNKNOWN_OPTION, std::wstring_view(keyword)));
            return;
        }
        switch (option->option) {
            case Option::kList:
                return list();
            case Option::kGet:
                return get();
            case Option::kSet:
                return set();
            case Option::kDelete:
                return erase();
            case Option::kSummary:
                return summary();
            case Option::kImport:
                return import();
            case Option::kExport:
                return exportTo();
        }
    }

private:
    // False when the command ends here. A cancelled prompt has ended the command already,
    // and the host has said why; a prompt the host could not put is a fault.
    bool ask(UINT prompt, bool allowSpaces, std::wstring& answer) {
        switch (m_io.ask(AfxLoadString(prompt), allowSpaces, answer)) {
            case CommandLineIo::Answer::kGiven:
                return true;
            case CommandLineIo::Answer::kCancelled:
                return false;
            case CommandLineIo::Answer::kFailed:
                m_io.fail(AfxLoadString(IDS_DWGPROP_FAULT));
                return false;
        }
        return false;
    }

    void printLine(std::wstring_view kind, std::wstring_view name, std::wstring_view value) {
        std::wstring line;
        AppendPropertyField(line, kind);
        line += L'\t';
        AppendPropertyField(line, name);
        line += L'\t';
        AppendPropertyField(line, value);
        m_io.print(line);
    }

    void list() {
        for (const SummaryField& field : kFields) {
            printLine(L"summary", field.keyword, m_texts.*field.text);
        }
        for (const CustomPropertySet::Row& row : m_properties.rows()) {
            printLine(L"custom", row.name, row.value);
        }
    }

    // The row of the named property, or -1 once the command has failed for want of it.
    int existing(std::wstring& name) {
        if (!ask(IDS_DWGPROP_PROMPT_NAME, true, name)) {
            return -1;
        }
        const int row = m_properties.find(name);
        if (row < 0) {
            m_io.fail(AfxFormatStringN(IDS_DWGPROP_NO_PROPERTY, std::wstring_view(name)));
        }
        return row;
    }

    void get() {
        std::wstring name;
        const int row = existing(name);
        if (row >= 0) {
            std::wstring value;
            AppendPropertyField(value, m_properties.rows()[static_cast<std::size_t>(row)].value);
            m_io.print(value);
        }
    }

    void set() {
        std::wstring typed;
        std::wstring value;
        if (!ask(IDS_DWGPROP_PROMPT_NAME, true, typed) || !ask(IDS_DWGPROP_PROMPT_VALUE, true, value)) {
            return;
        }
        const CustomNameVerdict verdict = CheckNewName(typed);
        if (const std::wstring refusal = NameRefusal(verdict.check, typed); !refusal.empty()) {
            m_io.fail(refusal);
            return;
        }
        m_properties.set(verdict.name, value);
        commit();
    }

    void erase() {
        std::wstring name;
        if (existing(name) >= 0) {
            m_properties.erase(name);
            commit();
        }
    }

    void summary() {
        std::wstring keyword;
        std::wstring text;
        if (!ask(IDS_DWGPROP_PROMPT_FIELD, false, keyword)) {
            return;
        }
        const SummaryField* field = Find(kFields, keyword);
        if (field == nullptr) {
            m_io.fail(AfxFormatStringN(IDS_DWGPROP_UNKNOWN_FIELD, std::wstring_view(keyword)));
            return;
        }
        if (!ask(IDS_DWGPROP_PROMPT_TEXT, true, text)) {
            return;
        }
        m_texts.*field->text = text;
        commit();
    }

    // Every line or none: a batch that stops at a refused line must find each drawing either
    // as it was or as the file says.
    void import() {
        std::wstring path;
        if (!ask(IDS_DWGPROP_PROMPT_FILE, true, path)) {
            return;
        }
        const TextFileRead read = ReadTextFile(path);
        if (read.error != ERROR_SUCCESS) {
            m_io.fail(read.error == ERROR_INVALID_DATA
                          ? AfxFormatStringN(IDS_DWGPROP_NOT_UTF8, std::wstring_view(path))
                          : AfxFormatStringN(IDS_DWGPROP_CANNOT_READ, std::wstring_view(path),
                                             std::wstring_view(SystemErrorText(read.error))));
            return;
        }
        const std::vector<PropertyLine> lines = ReadPropertyLines(read.text);
        // The same plan as the dialog's paste: names checked by form, found in any letter
        // case, the later line winning.
        const PastePlan plan = PlanPaste(
            m_properties.count(),
            [this](int row) { return std::wstring_view(m_properties.rows()[static_cast<std::size_t>(row)].name); },
            lines);
        for (const RefusedLine& line : plan.refused) {
            m_io.print(AfxFormatStringN(IDS_DWGPROP_LINE_REFUSED, line.line,
                                        std::wstring_view(NameRefusal(line.check, line.name))));
        }
        if (!plan.refused.empty()) {
            m_io.fail(AfxFormatStringN(IDS_DWGPROP_IMPORT_REFUSED, std::wstring_view(path),
                                       static_cast<int>(plan.refused.size())));
            return;
        }
        for (const PastedValue& pasted : plan.newValues) {
            m_properties.setValue(pasted.row, pasted.value);
        }
        for (const auto& [name, value] : plan.appended) {
            m_properties.append(name, value);
        }
        const int taken = plan.taken;
        if (commit()) {
            m_io.print(AfxFormatStringN(IDS_DWGPROP_IMPORTED, taken, std::wstring_view(path)));
        }
    }

    void exportTo() {
        std::wstring path;
        if (!ask(IDS_DWGPROP_PROMPT_FILE, true, path)) {
            return;
        }
        std::wstring text;
        for (const CustomPropertySet::Row& row : m_properties.rows()) {
            AppendPropertyField(text, row.name);
            text += L'\t';
            AppendPropertyField(text, row.value);
            text += L"\r\n";
        }
        if (const DWORD error = WriteTextFile(path, text); error != ERROR_SUCCESS) {
            m_io.fail(AfxFormatStringN(IDS_DWGPROP_CANNOT_WRITE, std::wstring_view(path),
                                       std::wstring_view(SystemErrorText(error))));
            return;
        }
        m_io.print(AfxFormatStringN(IDS_DWGPROP_EXPORTED, m_properties.count(), std::wstring_view(path)));
    }

    // Written as the dialog's OK writes, then committed as DWGPROPS commits after OK.
    bool commit() {
        ApplyProperties(m_info, m_texts, m_properties);
        if (!CommitSummaryInfo(m_info)) {
            m_io.fail(AfxLoadString(IDS_COMMIT_FAILED));
            return false;
        }
        return true;
    }

    CommandLineIo& m_io;
    KxDbDatabaseSummaryInfo& m_info;
    SummaryTexts m_texts;
    CustomPropertySet m_properties;
};

}  // namespace

void RunDwgProp(CommandLineIo& io) {
    Kx::SummaryInfoPtr info = WorkingSummaryInfo();
    if (info == nullptr) {
        io.fail(AfxLoadString(IDS_DWGPROP_NO_SUMMARY));
        return;
    }
    DwgProp(io, *info).run();
}

void DwgPropCommand() {
    // The host runs commands without a guard of its own: nothing may pass back into it, the
    // report of a fault included.
    HostCommandLine io;
    try {
        RunDwgProp(io);
    } catch (...) {
        try {
            io.fail(AfxLoadString(IDS_DWGPROP_FAULT));
        } catch (...) {
        }
    }
}

}  // namespace vorlik
