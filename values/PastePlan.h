#pragma once
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "values/CustomPropertyName.h"
#include "values/PropertyLines.h"

namespace vorlik {

// A pasted line whose name the full check refused: where it began, why, and the name trimmed.
struct RefusedLine {
    int line = 0;
    CustomNameCheck check = CustomNameCheck::kNameOk;
    std::wstring name;

    bool operator==(const RefusedLine&) const = default;
};

// A row of the list that a paste gives another value.
struct PastedValue {
    int row = 0;
    std::wstring value;

    bool operator==(const PastedValue&) const = default;
};

// What pasting lines does to the Custom list, worked out before the list is touched.
struct PastePlan {
    std::vector<PastedValue> newValues;                 // rows already there, once each
    std::vector<std::array<std::wstring, 2>> appended;  // name and value of each new row, in order
    std::vector<RefusedLine> refused;                   // in the order of the lines
    int taken = 0;                                      // the lines not refused
};

// The lines taken one after another into a list of `rows` rows, whose names `nameOf` gives,
// each as long as the plan is made. A
// line's name passes the form test of the full check (trimmed, judged by the host); a name
// already in the list in any letter case gives the lowest such row the line's value and leaves
// its name as it is, a new one appends a row; a name that comes again on a later line is the
// row the first one gave, so the later value wins. Lines whose names are refused are left out.
// Linear in the names and the lines: names are found through an index of their folded forms.
PastePlan PlanPaste(int rows, const std::function<std::wstring_view(int row)>& nameOf,
                    std::span<const PropertyLine> lines);

}  // namespace vorlik
