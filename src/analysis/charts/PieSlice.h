#pragma once

#include <cstdint>
#include <string>

namespace tovrin {

// Where a slice's data label is drawn. Only the one the charts use: inside the slice, half-way
// along its arc.
enum class LabelPosition { Middle };

// One slice of a pie chart as the core describes it; the chart view draws it. Name is the slice's
// category value: the legend shows it and a click on the slice takes it as the filter value.
struct PieSlice {
    std::string Name;
    std::int32_t Value = 0;
    std::uint32_t FillArgb = 0;
    std::string Label;
    int LabelSize = 14;
    LabelPosition Position = LabelPosition::Middle;

    bool operator==(const PieSlice&) const = default;
};

}  // namespace tovrin
