#pragma once

#include <optional>
#include <string>

namespace tovrin {

// The four values a scan keeps of one readable log. Manufacturer, Os and OsVersion are raw (exactly
// as the log gives them, blanks included, absent when the log has none); Chassis is decoded and is
// the empty text when the log has none.
struct FileSummary {
    std::optional<std::string> Manufacturer;
    std::string Chassis;
    std::optional<std::string> Os;
    std::optional<std::string> OsVersion;

    bool operator==(const FileSummary&) const = default;
};

}  // namespace tovrin
