#include "values/PastePlan.h"

#include <unordered_map>

#include "values/CaseFolding.h"

namespace vorlik {
namespace {

// Where a folded name stands: a row of the list, or a row the paste appends.
struct Place {
    bool appended;
    std::size_t index;
};

}  // namespace

PastePlan PlanPaste(std::span<const std::wstring> names, std::span<const PropertyLine> lines) {
    PastePlan plan;
    std::unordered_map<std::u32string, Place> places;
    places.reserve(names.size() + lines.size());
    for (std::size_t row = 0; row < names.size(); ++row) {
        // The first row of a name keeps its place, as the duplicate search finds the lowest.
        places.try_emplace(FoldedCase(names[row]), Place{false, row});
    }
    std::unordered_map<std::size_t, std::size_t> newValueOfRow;
    for (const PropertyLine& line : lines) {
        CustomNameVerdict verdict = CheckCustomPropertyNameForm(line.name);
        if (verdict.check != CustomNameCheck::kNameOk) {
            plan.refused.push_back({line.line, verdict.check, std::move(verdict.name)});
            continue;
        }
        ++plan.taken;
        const auto [place, isNew] = places.try_emplace(FoldedCase(verdict.name), Place{true, plan.appended.size()});
        if (isNew) {
            plan.appended.push_back({std::move(verdict.name), line.value});
        } else if (place->second.appended) {
            plan.appended[place->second.index][1] = line.value;
        } else {
            const auto [at, first] = newValueOfRow.try_emplace(place->second.index, plan.newValues.size());
            if (first) {
                plan.newValues.push_back({static_cast<int>(place->second.index), line.value});
            } else {
                plan.newValues[at->second].value = line.value;
            }
        }
    }
    return plan;
}

}  // namespace vorlik
