#include "values/PastePlan.h"

#include <unordered_map>

#include "values/CaseFolding.h"

namespace vorlik {
namespace {

// Where a name stands: a row of the list, or a row the paste appends.
struct Place {
    bool appended;
    std::size_t index;
};

struct FoldedHash {
    std::size_t operator()(std::wstring_view name) const { return FoldedCaseHash(name); }
};

struct FoldedEqual {
    bool operator()(std::wstring_view a, std::wstring_view b) const { return EqualIgnoringCase(a, b); }
};

}  // namespace

PastePlan PlanPaste(int rows, const std::function<std::wstring_view(int row)>& nameOf,
                    std::span<const PropertyLine> lines) {
    PastePlan plan;
    // The index keeps the names where they are: in the list, and in the appended rows, which
    // never move, as they have their room from the start.
    plan.appended.reserve(lines.size());
    std::unordered_map<std::wstring_view, Place, FoldedHash, FoldedEqual> places;
    places.reserve(static_cast<std::size_t>(rows) + lines.size());
    for (int row = 0; row < rows; ++row) {
        // The first row of a name keeps its place, as the duplicate search finds the lowest.
        places.try_emplace(nameOf(row), Place{false, static_cast<std::size_t>(row)});
    }
    std::unordered_map<std::size_t, std::size_t> newValueOfRow;
    for (const PropertyLine& line : lines) {
        CustomNameVerdict verdict = CheckCustomPropertyNameForm(line.name);
        if (verdict.check != CustomNameCheck::kNameOk) {
            plan.refused.push_back({line.line, verdict.check, std::move(verdict.name)});
            continue;
        }
        ++plan.taken;
        const auto found = places.find(verdict.name);
        if (found == places.end()) {
            plan.appended.push_back({std::move(verdict.name), line.value});
            places.try_emplace(plan.appended.back()[0], Place{true, plan.appended.size() - 1});
        } else if (found->second.appended) {
            plan.appended[found->second.index][1] = line.value;
        } else {
            const auto [at, first] = newValueOfRow.try_emplace(found->second.index, plan.newValues.size());
            if (first) {
                plan.newValues.push_back({static_cast<int>(found->second.index), line.value});
            } else {
                plan.newValues[at->second].value = line.value;
            }
        }
    }
    return plan;
}

}  // namespace vorlik
