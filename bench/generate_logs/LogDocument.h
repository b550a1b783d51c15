#pragma once

#include <string>
#include <vector>

#include "LogSection.h"

namespace tovrin::corpus {

// Everything one log says about one computer, before it is written as HTML and JSON.
struct LogDocument {
    std::string computerName;
    std::string createdDate;  // "YYYY-MM-DD", also part of the file name
    std::vector<LogSection> appInfo;
    std::vector<LogSection> overview;
};

}  // namespace tovrin::corpus
