/*
 * Turns the bytes of a drawing file into DrawingData and back. On the way in, parse drops a
 * byte-order mark, builds a JSON tree and lets a Reader walk it: the format and version are
 * checked first, then the known members are converted, and unknown ones are copied as source text.
 * A fault found in the walk is thrown as Malformed, and parse turns it, like the JSON reader's own
 * errors, into a failed Outcome. On the way out, serialize drives an ObjectWriter that appends
 * members to one string in a fixed order, with the kept source text last. Both directions share
 * the key names below, so a key changed here changes reading and writing together.
 */
#include "korvex/core/DrawingFormat.h"

#include <algorithm>
#include <cstdio>
#include "korvex/core/JsonReader.h"
#include "korvex/core/JsonWriter.h"
#include "korvex/core/Utf8.h"

namespace korvex::drawing_format {
namespace {

using json::Value;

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
// Keys inside a custom entry. They are not in kTopLevel, so a "name" or "value" at the top level
// counts as unknown there and is kept.
constexpr const char* kName = "name";
constexpr const char* kValue = "value";

// Decides which top-level members are not kept. A key that dataOf reads and serialize writes must
// also stand here, or it would be kept as well and appear twice in the next save.
constexpr const char* kTopLevel[] = {
    kFormat,         kVersionKey,    kTitle,  kSubject, kAuthor,  kKeywords,    kComments,           kLastSavedBy,
    kRevisionNumber, kHyperlinkBase, kCustom, kCreated, kUpdated, kEditingTime, kSavedByApplication, kSavedByMaker};

// Members this host does not know are copied as they stand, but a file nested without limit
// would still exhaust the reader's stack; no drawing nests anywhere near this deep.
constexpr int kDeepestNesting = 256;

// A refusal while reading: the message names what is wrong and where.
struct Malformed {
    std::wstring reason;
};

// For keys and error messages. Text that fromUtf8 cannot convert becomes empty, so a refusal can
// still be put together.
std::wstring wide(const char* ascii) {
    return fromUtf8(ascii).value_or(L"");
}

// A member's name in quotes, as a refusal gives it.
std::wstring named(const char* key) {
    return L"\"" + wide(key) + L"\"";
}

// Where a known text goes. The host hands its texts to modules ended by a NUL, so a text
// holding U+0000 would reach a module cut there, and the module would save it back cut: such a
// drawing is refused instead. A text that stays within the host may hold any character.
enum class Reach { modules, hostOnly };

// The drawing's text, for the place of a fault and the text of kept members.
class Reader {
public:
    // Holds a view and no copy: the text must outlive the Reader, and must be the same text the
    // Document was built from, or the places in refusals would be wrong.
    explicit Reader(std::string_view text) : m_text(text) {}

    DrawingData dataOf(const Value& root) const;

private:
    // Since this does not return, callers go on after it as if the check had passed, for instance
    // by dereferencing an optional they have just tested.
    [[noreturn]] void refuse(const std::wstring& what, const Value& where) const {
        throw Malformed{what + L" (" + json::placeOf(m_text, where.begin()) + L")"};
    }

    // what() names the value in a refusal; it is only worked out for one.
    template <typename What>
    std::wstring textOf(const Value& value, Reach reach, const What& what) const {
        if (value.kind() != Value::Kind::string) {
            refuse(what() + L" is not a text", value);
        }
        // The reader has already checked the UTF-8.
        const std::optional<std::string_view> bytes = value.unescaped();
        std::wstring text = fromUtf8(bytes ? *bytes : value.text()).value_or(L"");
        // The search runs over the converted text, whose length is known, so a NUL in the middle
        // is found and does not end the search.
        if (reach == Reach::modules && text.find(L'\0') != std::wstring::npos) {
            refuse(what() + L" holds a NUL character (U+0000), which the host cannot hand out in a text", value);
        }
        return text;
    }

    // A missing member gives an empty text, but one that is present with another type, null
    // included, is refused by textOf.
    std::wstring optionalText(const Value& object, const char* key, Reach reach) const {
        const std::optional<Value> found = object.find(key);
        return found ? textOf(*found, reach, [key] { return named(key); }) : std::wstring();
    }

    // Gives the unknown members in file order, as strings of their own that outlive the parsed
    // text. When a known member stands twice, neither copy is kept; two unknown members of the
    // same name both are.
    static KeptMembers keptMembers(const Value& object) {
        KeptMembers kept;
        for (const Value::Member& member : object.members()) {
            if (std::none_of(std::begin(kTopLevel), std::end(kTopLevel),
                             [&](const char* known) { return member.name.is(known); })) {
                kept.emplace_back(member.source());
            }
        }
        return kept;
    }

    // A number in quotes is a string in JSON and gives nothing here, so "version": "1" is refused.
    static std::optional<std::int64_t> wholeNumberOf(const Value& value) {
        if (value.kind() != Value::Kind::number) {
            return std::nullopt;
        }
        return json::wholeNumber(value.source());
    }

    CustomEntry entryOf(const Value& entry, std::size_t number) const;

    KxDbDate dateOf(const Value& object, const char* key) const;
    std::int64_t editingTimeOf(const Value& object) const;
    std::vector<CustomEntry> customOf(const Value& object) const;
    void checkFormat(const Value& root) const;

    std::string_view m_text;
};

// The result is 23 characters for a four-digit year, which fits the buffer with its NUL, and has
// the shape that parseDate demands.
std::string dateText(const KxDbDate& date) {
    short month, day, year, hour, minute, second, ms;
    date.getDate(month, day, year);
    date.getTime(hour, minute, second, ms);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", year, month, day, hour, minute, second, ms);
    return text;
}

// 2024 and 2000 are leap years, 1900 is not.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be from 1 to 12, as it indexes the table.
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
            // A matching separator ends one number, and the digits after it go into the next
            // field.
            ++field;
        } else if (text[i] < L'0' || text[i] > L'9') {
            return false;
        } else {
            // Builds the number digit by digit: "2024" goes through 2, 20 and 202 to 2024. With
            // four digits at most, it cannot overflow.
            fields[field] = fields[field] * 10 + (text[i] - L'0');
        }
    }
    return true;
}

KxDbDate Reader::dateOf(const Value& object, const char* key) const {
    const std::optional<Value> found = object.find(key);
    // Missing and null both give the default date, which writeDate writes as null again.
    if (!found || found->kind() == Value::Kind::null) {
        return KxDbDate();
    }
    int f[7];
    const bool parsed = parseDate(textOf(*found, Reach::hostOnly, [key] { return named(key); }), f);
    const int year = f[0], month = f[1], day = f[2], hour = f[3], minute = f[4], second = f[5], ms = f[6];
    // The order counts: the month is known to be from 1 to 12 before daysInMonth uses it. So
    // 2024-02-29 passes and 2023-02-29 is refused. Milliseconds need no check, as three digits
    // reach 999 at most, and the year, at most 9999, fits a short.
    if (!parsed || year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        refuse(named(key) + L" is not a date of the form YYYY-MM-DDThh:mm:ss.fff", *found);
    }
    return KxDbDate::fromCalendar(static_cast<short>(month), static_cast<short>(day), static_cast<short>(year),
                                  static_cast<short>(hour), static_cast<short>(minute), static_cast<short>(second),
                                  static_cast<short>(ms));
}

// Unlike a date, an editing time of null is refused; only a missing one counts as 0.
std::int64_t Reader::editingTimeOf(const Value& object) const {
    const std::optional<Value> found = object.find(kEditingTime);
    if (!found) {
        return 0;
    }
    // Within what a drawing's duration holds, so that it reads back as it was written.
    const std::int64_t milliseconds = wholeNumberOf(*found).value_or(-1);
    // The limit comes from KxDbDate itself, so it is not repeated here as a number that could
    // drift from it.
    const std::int64_t longest = KxDbDate::fromDuration(INT64_MAX).totalMilliseconds();
    if (milliseconds < 0 || milliseconds > longest) {
        refuse(L"\"editingTime\" is not a whole number of milliseconds from 0 to " + std::to_wstring(longest), *found);
    }
    return milliseconds;
}

// An entry's name and value, and the rest of its members kept; of a member named twice the
// last counts.
CustomEntry Reader::entryOf(const Value& entry, std::size_t number) const {
    const auto where = [number] { return L"custom entry " + std::to_wstring(number); };
    std::optional<Value> name, value;
    CustomEntry read;
    for (const Value::Member& member : entry.members()) {
        if (member.name.is(kName)) {
            name = member.value;
        } else if (member.name.is(kValue)) {
            value = member.value;
        } else {
            read.kept.emplace_back(member.source());
        }
    }
    // Both members must be present, though either text may be empty.
    if (entry.kind() != Value::Kind::object || !name || !value) {
        refuse(where() + L" does not have a name and a value", entry);
    }
    read.name = textOf(*name, Reach::modules, [&] { return where() + L"'s name"; });
    read.value = textOf(*value, Reach::modules, [&] { return where() + L"'s value"; });
    return read;
}

// A missing list is an empty one. Entries keep their file order, and names are not compared, so
// two entries of the same name both stay. One bad entry refuses the whole drawing.
std::vector<CustomEntry> Reader::customOf(const Value& object) const {
    std::vector<CustomEntry> entries;
    const std::optional<Value> found = object.find(kCustom);
    if (!found) {
        return entries;
    }
    if (found->kind() != Value::Kind::array) {
        refuse(L"\"custom\" is not a list", *found);
    }
    const std::vector<Value> list = found->elements();
    entries.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        entries.push_back(entryOf(list[i], i + 1));
    }
    return entries;
}

// Must run before other members are read: a newer version may give them other forms, and the user
// should hear of the version, not of a member. With kVersion at 1, a file of version 2 is refused
// as newer and one of version 0 as not positive.
void Reader::checkFormat(const Value& root) const {
    if (root.kind() != Value::Kind::object) {
        throw Malformed{L"it is not a JSON object"};
    }
    const std::optional<Value> format = root.find(kFormat);
    if (!format || !format->is(kFormatName)) {
        throw Malformed{L"it is not a Korvex drawing (no \"format\": \"korvex-drawing\")"};
    }
    const std::optional<Value> version = root.find(kVersionKey);
    const std::optional<std::int64_t> number = version ? wholeNumberOf(*version) : std::nullopt;
    if (!number || *number < 1) {
        throw Malformed{L"its \"version\" is not a positive whole number"};
    }
    if (*number > kVersion) {
        throw Malformed{L"it is of version " + std::to_wstring(*number) + L", newer than this host reads (" +
                        std::to_wstring(kVersion) + L")"};
    }
}

// The first fault met ends the reading, so the order here settles which of several faults is
// reported.
DrawingData Reader::dataOf(const Value& root) const {
    checkFormat(root);
    DrawingData data;
    data.summary.title = optionalText(root, kTitle, Reach::modules);
    data.summary.subject = optionalText(root, kSubject, Reach::modules);
    data.summary.author = optionalText(root, kAuthor, Reach::modules);
    data.summary.keywords = optionalText(root, kKeywords, Reach::modules);
    data.summary.comments = optionalText(root, kComments, Reach::modules);
    data.summary.lastSavedBy = optionalText(root, kLastSavedBy, Reach::modules);
    data.summary.revisionNumber = optionalText(root, kRevisionNumber, Reach::modules);
    data.summary.custom = customOf(root);
    data.hyperlinkBase = optionalText(root, kHyperlinkBase, Reach::modules);
    data.created = dateOf(root, kCreated);
    data.updated = dateOf(root, kUpdated);
    data.editingMilliseconds = editingTimeOf(root);
    // These two texts may hold U+0000, hence hostOnly. Handing them to modules would call for
    // Reach::modules here.
    data.savedBy.name = optionalText(root, kSavedByApplication, Reach::hostOnly);
    data.savedBy.maker = optionalText(root, kSavedByMaker, Reach::hostOnly);
    data.kept = keptMembers(root);
    return data;
}

// Writes an object into one text, a member a line, indented two spaces a level: known
// members first, then the kept ones.
class ObjectWriter {
public:
    ObjectWriter(std::string& out, int level) : m_out(out), m_level(level) { m_out += '{'; }

    // Starts a member; the caller writes its value into the text given back.
    std::string& member(const char* key) {
        separate();
        json::appendQuoted(m_out, key);
        m_out += ": ";
        return m_out;
    }
    void text(const char* key, const std::wstring& text) { json::appendQuoted(member(key), toUtf8(text)); }
    // A kept member already holds its name, colon and value, so it needs just the separator and
    // must not be quoted again.
    void keep(const KeptMembers& kept) {
        for (const std::string& member : kept) {
            separate();
            m_out += member;
        }
    }
    // The closing brace, one level less indented, or straight after the opening one.
    void close() {
        if (m_members > 0) {
            newLine(m_out, m_level - 1);
        }
        m_out += '}';
    }

    static void newLine(std::string& out, int level) {
        out += '\n';
        out.append(2 * static_cast<std::size_t>(level), ' ');
    }

private:
    // The comma goes before a member, not after it, so the last one leaves none behind, whether it
    // is known or kept.
    void separate() {
        if (m_members++ > 0) {
            m_out += ',';
        }
        newLine(m_out, m_level);
    }

    std::string& m_out;
    int m_level;
    int m_members = 0;
};

// The default date stands for no date and is written as null, which dateOf reads back as the
// default date.
void writeDate(std::string& out, const KxDbDate& date) {
    if (date == KxDbDate()) {
        out += "null";
    } else {
        json::appendQuoted(out, dateText(date));
    }
}

// The custom list at the second level: an entry a line at the third.
void writeCustom(std::string& out, const std::vector<CustomEntry>& entries) {
    out += '[';
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        ObjectWriter::newLine(out, 2);
        // Level 3 puts the entry's members at six spaces, and close() puts its brace at four,
        // under the opening one.
        ObjectWriter entry(out, 3);
        entry.text(kName, entries[i].name);
        entry.text(kValue, entries[i].value);
        entry.keep(entries[i].kept);
        entry.close();
    }
    // An empty list stays on one line as [].
    if (!entries.empty()) {
        ObjectWriter::newLine(out, 1);
    }
    out += ']';
}

}  // namespace

ReadResult parse(const std::string& utf8) {
    std::string_view text = utf8;
    if (text.starts_with("\xEF\xBB\xBF")) {
        // The mark is dropped before both the Document and the Reader see the text, so places in
        // messages are counted from the character after it.
        text.remove_prefix(3);
    }
    try {
        const json::Document document(text, kDeepestNesting);
        // If dataOf throws, no half-filled drawing gets out: each handler below returns a default
        // DrawingData beside its failure.
        return {Outcome::success(), Reader(text).dataOf(document.root())};
    } catch (const json::SyntaxError& error) {
        return {Outcome::failure(L"it is not valid UTF-8 JSON (" + json::placeOf(text, error.offset) + L": " +
                                 wide(error.what.c_str()) + L")"),
                {}};
    } catch (const json::NestingError& error) {
        return {Outcome::failure(L"it is nested deeper than " + std::to_wstring(kDeepestNesting) + L" levels (" +
                                 json::placeOf(text, error.offset) + L")"),
                {}};
    } catch (const Malformed& malformed) {
        // The reason already says what is wrong, and where if refuse threw it, so it goes out
        // unchanged.
        return {Outcome::failure(malformed.reason), {}};
    } catch (const std::exception& error) {
        return {Outcome::failure(L"it cannot be read (" + wide(error.what()) + L")"), {}};
    }
}

// Known members are written even when empty, and the version is kVersion whatever file the data
// came from. Each value is appended right after its key because root.member() has run by the time
// its result is written to.
std::string serialize(const DrawingData& data) {
    std::string out;
    ObjectWriter root(out, 1);
    json::appendQuoted(root.member(kFormat), kFormatName);
    root.member(kVersionKey) += std::to_string(kVersion);
    root.text(kTitle, data.summary.title);
    root.text(kSubject, data.summary.subject);
    root.text(kAuthor, data.summary.author);
    root.text(kKeywords, data.summary.keywords);
    root.text(kComments, data.summary.comments);
    root.text(kLastSavedBy, data.summary.lastSavedBy);
    root.text(kRevisionNumber, data.summary.revisionNumber);
    root.text(kHyperlinkBase, data.hyperlinkBase);
    writeCustom(root.member(kCustom), data.summary.custom);
    writeDate(root.member(kCreated), data.created);
    writeDate(root.member(kUpdated), data.updated);
    root.member(kEditingTime) += std::to_string(data.editingMilliseconds);
    root.text(kSavedByApplication, data.savedBy.name);
    root.text(kSavedByMaker, data.savedBy.maker);
    // Kept members come after the known ones; their names are not compared with those again, so
    // data.kept must hold no known name.
    root.keep(data.kept);
    root.close();
    return out + "\n";
}

}  // namespace korvex::drawing_format
