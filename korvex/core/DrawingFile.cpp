#include "korvex/core/DrawingFile.h"

#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include "korvex/core/FileContents.h"
#include "korvex/core/FileHandle.h"
#include "korvex/core/SystemMessage.h"
#include "korvex/core/Utf8.h"

namespace korvex::drawing_file {
namespace {

using Json = nlohmann::ordered_json;

// Known members, in the order they are written.
constexpr const char* kFormat = "format";
constexpr const char* kVersionKey = "version";
constexpr const char* kTitle = "title";
constexpr const char* kSubject = "subject";
constexpr const char* kAuthor = "author";
constexpr const char* kKeywords = "keywords";
constexpr const char* kComments = "comments";
constexpr const char* kLastSavedBy = "lastSavedBy";
constexpr const char* kRevisionNumber = "revisionNumber";
constexpr const char* kHyperlinkBase = "hyperlinkBase";
constexpr const char* kCustom = "custom";
constexpr const char* kCreated = "created";
constexpr const char* kUpdated = "updated";
constexpr const char* kEditingTime = "editingTime";
constexpr const char* kSavedByApplication = "savedByApplication";
constexpr const char* kSavedByMaker = "savedByMaker";
constexpr const char* kName = "name";
constexpr const char* kValue = "value";

constexpr const char* kTopLevel[] = {
    kFormat,         kVersionKey,    kTitle,  kSubject, kAuthor,  kKeywords,    kComments,           kLastSavedBy,
    kRevisionNumber, kHyperlinkBase, kCustom, kCreated, kUpdated, kEditingTime, kSavedByApplication, kSavedByMaker};
constexpr const char* kEntryMembers[] = {kName, kValue};

constexpr std::uint64_t kLargestFile = 256ull * 1024 * 1024;
// Members this host does not know are copied and written back by recursion, so a file nested
// without limit would exhaust the stack; no drawing nests anywhere near this deep.
constexpr int kDeepestNesting = 256;

// A refusal while reading: the message names what is wrong.
struct Malformed {
    std::wstring reason;
};

std::wstring wide(const char* ascii) {
    return fromUtf8(ascii).value_or(L"");
}

std::wstring textOf(const Json& value, const std::wstring& where) {
    if (!value.is_string()) {
        throw Malformed{where + L" is not a text"};
    }
    // The parser has already checked the UTF-8.
    return fromUtf8(value.get<std::string>()).value_or(L"");
}

std::wstring optionalText(const Json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() ? std::wstring() : textOf(*found, L"\"" + wide(key) + L"\"");
}

template <std::size_t N>
std::string keptMembers(const Json& object, const char* const (&known)[N]) {
    Json kept = Json::object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::find_if(std::begin(known), std::end(known), [&](const char* k) { return it.key() == k; }) ==
            std::end(known)) {
            kept[it.key()] = it.value();
        }
    }
    return kept.empty() ? std::string() : kept.dump();
}

void appendKept(Json& object, const std::string& kept) {
    if (kept.empty()) {
        return;
    }
    const Json members = Json::parse(kept, nullptr, false);
    if (!members.is_object()) {
        return;
    }
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (!object.contains(it.key())) {
            object[it.key()] = it.value();
        }
    }
}

std::string dateText(const KxDbDate& date) {
    short month, day, year, hour, minute, second, ms;
    date.getDate(month, day, year);
    date.getTime(hour, minute, second, ms);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", year, month, day, hour, minute, second, ms);
    return text;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// "YYYY-MM-DDThh:mm:ss.fff", digits exactly where the pattern has them.
bool parseDate(const std::wstring& text, int (&fields)[7]) {
    static constexpr std::wstring_view kPattern = L"dddd-dd-ddTdd:dd:dd.ddd";
    if (text.size() != kPattern.size()) {
        return false;
    }
    int field = 0;
    std::fill(std::begin(fields), std::end(fields), 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kPattern[i] != L'd') {
            if (text[i] != kPattern[i]) {
                return false;
            }
            ++field;
        } else if (text[i] < L'0' || text[i] > L'9') {
            return false;
        } else {
            fields[field] = fields[field] * 10 + (text[i] - L'0');
        }
    }
    return true;
}

KxDbDate dateOf(const Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return KxDbDate();
    }
    const std::wstring where = L"\"" + wide(key) + L"\"";
    int f[7];
    const bool parsed = parseDate(textOf(*found, where), f);
    const int year = f[0], month = f[1], day = f[2], hour = f[3], minute = f[4], second = f[5], ms = f[6];
    if (!parsed || year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        throw Malformed{where + L" is not a date of the form YYYY-MM-DDThh:mm:ss.fff"};
    }
    return KxDbDate::fromCalendar(static_cast<short>(month), static_cast<short>(day), static_cast<short>(year),
                                  static_cast<short>(hour), static_cast<short>(minute), static_cast<short>(second),
                                  static_cast<short>(ms));
}

std::int64_t editingTimeOf(const Json& object) {
    auto found = object.find(kEditingTime);
    if (found == object.end()) {
        return 0;
    }
    // Within what a drawing's duration holds, so that it reads back as it was written.
    const std::int64_t milliseconds = found->is_number_integer() ? found->get<std::int64_t>() : -1;
    const std::int64_t longest = KxDbDate::fromDuration(INT64_MAX).totalMilliseconds();
    if (milliseconds < 0 || milliseconds > longest) {
        throw Malformed{L"\"editingTime\" is not a whole number of milliseconds from 0 to " + std::to_wstring(longest)};
    }
    return milliseconds;
}

std::vector<CustomEntry> customOf(const Json& object) {
    std::vector<CustomEntry> entries;
    auto found = object.find(kCustom);
    if (found == object.end()) {
        return entries;
    }
    if (!found->is_array()) {
        throw Malformed{L"\"custom\" is not a list"};
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        const Json& entry = (*found)[i];
        const std::wstring where = L"custom entry " + std::to_wstring(i + 1);
        if (!entry.is_object() || !entry.contains(kName) || !entry.contains(kValue)) {
            throw Malformed{where + L" does not have a name and a value"};
        }
        entries.push_back({textOf(entry[kName], where + L"'s name"), textOf(entry[kValue], where + L"'s value"),
                           keptMembers(entry, kEntryMembers)});
    }
    return entries;
}

void checkFormat(const Json& root) {
    if (!root.is_object()) {
        throw Malformed{L"it is not a JSON object"};
    }
    auto format = root.find(kFormat);
    if (format == root.end() || !format->is_string() || format->get<std::string>() != kFormatName) {
        throw Malformed{L"it is not a Korvex drawing (no \"format\": \"korvex-drawing\")"};
    }
    auto version = root.find(kVersionKey);
    if (version == root.end() || !version->is_number_integer() || version->get<std::int64_t>() < 1) {
        throw Malformed{L"its \"version\" is not a positive whole number"};
    }
    if (version->get<std::int64_t>() > kVersion) {
        throw Malformed{L"it is of version " + std::to_wstring(version->get<std::int64_t>()) +
                        L", newer than this host reads (" + std::to_wstring(kVersion) + L")"};
    }
}

DrawingData dataOf(const Json& root) {
    checkFormat(root);
    DrawingData data;
    data.summary.title = optionalText(root, kTitle);
    data.summary.subject = optionalText(root, kSubject);
    data.summary.author = optionalText(root, kAuthor);
    data.summary.keywords = optionalText(root, kKeywords);
    data.summary.comments = optionalText(root, kComments);
    data.summary.lastSavedBy = optionalText(root, kLastSavedBy);
    data.summary.revisionNumber = optionalText(root, kRevisionNumber);
    data.summary.custom = customOf(root);
    data.hyperlinkBase = optionalText(root, kHyperlinkBase);
    data.created = dateOf(root, kCreated);
    data.updated = dateOf(root, kUpdated);
    data.editingMilliseconds = editingTimeOf(root);
    data.savedBy.name = optionalText(root, kSavedByApplication);
    data.savedBy.maker = optionalText(root, kSavedByMaker);
    data.keptFields = keptMembers(root, kTopLevel);
    return data;
}

Json dateJson(const KxDbDate& date) {
    return date == KxDbDate() ? Json(nullptr) : Json(dateText(date));
}

Json parsedJson(std::string_view text) {
    return Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= kDeepestNesting) {
            throw Malformed{L"it is nested deeper than " + std::to_wstring(kDeepestNesting) + L" levels"};
        }
        return true;
    });
}

}  // namespace

ReadResult parse(const std::string& utf8) {
    std::string_view text = utf8;
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    try {
        return {Outcome::success(), dataOf(parsedJson(text))};
    } catch (const Json::parse_error& error) {
        return {Outcome::failure(L"it is not valid UTF-8 JSON (" + wide(error.what()) + L")"), {}};
    } catch (const Malformed& malformed) {
        return {Outcome::failure(malformed.reason), {}};
    } catch (const std::exception& error) {
        return {Outcome::failure(L"it cannot be read (" + wide(error.what()) + L")"), {}};
    }
}

std::string serialize(const DrawingData& data) {
    Json root = Json::object();
    root[kFormat] = kFormatName;
    root[kVersionKey] = kVersion;
    root[kTitle] = toUtf8(data.summary.title);
    root[kSubject] = toUtf8(data.summary.subject);
    root[kAuthor] = toUtf8(data.summary.author);
    root[kKeywords] = toUtf8(data.summary.keywords);
    root[kComments] = toUtf8(data.summary.comments);
    root[kLastSavedBy] = toUtf8(data.summary.lastSavedBy);
    root[kRevisionNumber] = toUtf8(data.summary.revisionNumber);
    root[kHyperlinkBase] = toUtf8(data.hyperlinkBase);
    Json custom = Json::array();
    for (const CustomEntry& entry : data.summary.custom) {
        Json member = {{kName, toUtf8(entry.name)}, {kValue, toUtf8(entry.value)}};
        appendKept(member, entry.keptFields);
        custom.push_back(std::move(member));
    }
    root[kCustom] = std::move(custom);
    root[kCreated] = dateJson(data.created);
    root[kUpdated] = dateJson(data.updated);
    root[kEditingTime] = data.editingMilliseconds;
    root[kSavedByApplication] = toUtf8(data.savedBy.name);
    root[kSavedByMaker] = toUtf8(data.savedBy.maker);
    appendKept(root, data.keptFields);
    return root.dump(2) + "\n";
}

}  // namespace korvex::drawing_file

namespace korvex::drawing_file {
namespace {

std::wstring folderOf(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash + 1);
}

bool writeAll(HANDLE file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        done += written;
    }
    return FlushFileBuffers(file) != 0;
}

}  // namespace

ReadResult read(const std::wstring& path) {
    FileContents contents = readFileContents(path, kLargestFile);
    if (!contents.outcome) {
        return {contents.outcome, {}};
    }
    return parse(contents.bytes);
}

Outcome write(const std::wstring& path, const DrawingData& data) {
    std::string bytes;
    try {
        bytes = serialize(data);
    } catch (const std::exception& error) {
        return Outcome::failure(L"the drawing cannot be written (" + wide(error.what()) + L")");
    }
    // A read-only drawing is not saved over; not every file system refuses the replace itself.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return Outcome::failure(L"the file is read-only");
    }
    wchar_t temporary[MAX_PATH];
    if (GetTempFileNameW(folderOf(path).c_str(), L"kx", 0, temporary) == 0) {
        return Outcome::failure(systemMessage(GetLastError()));
    }
    bool written = false;
    DWORD error = ERROR_SUCCESS;
    {
        const FileHandle file(
            CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        written = file.valid() && writeAll(file.get(), bytes);
        error = GetLastError();
    }
    if (written && MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return Outcome::success();
    }
    if (written) {
        error = GetLastError();
    }
    DeleteFileW(temporary);
    return Outcome::failure(systemMessage(error));
}

}  // namespace korvex::drawing_file
