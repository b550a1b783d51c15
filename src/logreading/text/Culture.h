#pragma once

#include <string>
#include <vector>

namespace tovrin {

// The parts of the user's culture that shown and exported numbers and dates depend on. The core never
// asks the system for them: the window makes one from the system locale, tests make fixed ones.
struct Culture {
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    // Digits per group from the decimal point leftwards; the last size repeats, a last size of 0
    // leaves the remaining digits ungrouped ({3} gives 1,234,567; {3, 2} gives 12,34,567).
    std::vector<int> GroupSizes = {3};
    std::string PositiveSign = "+";
    std::string NegativeSign = "-";
    // Where the sign goes in a grouped whole number: 0 "(n)", 1 "-n", 2 "- n", 3 "n-", 4 "n -".
    int NumberNegativePattern = 1;
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";
};

}  // namespace tovrin
