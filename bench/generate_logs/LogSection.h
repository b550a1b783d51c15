#pragma once

#include <string>
#include <vector>

#include "LogProperty.h"

namespace tovrin::corpus {

// A titled group of properties: one HTML table and one {"Title":..,"Properties":[..]} object.
struct LogSection {
    std::string title;
    std::vector<LogProperty> properties;
    // Written as a JSON null in place of the section object (a broken log); not shown in the HTML.
    bool isNull = false;
};

}  // namespace tovrin::corpus
