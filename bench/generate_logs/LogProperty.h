#pragma once

#include <string>

namespace tovrin::corpus {

// One name/value row of a log section.
struct LogProperty {
    std::string name;
    std::string value;
    // Written as a JSON null in place of the {"Name":..,"Value":..} object (a broken log).
    bool isNull = false;
    // The value is written without quotes, as a JSON number, although the format wants strings
    // (a broken log). Only meaningful for values made of digits.
    bool valueAsNumber = false;
};

}  // namespace tovrin::corpus
