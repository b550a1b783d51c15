#pragma once

#include <string>
#include <string_view>

namespace tovrin::test {

// An inventory log page that carries the given JSON as its data dump.
inline std::string LogPage(std::string_view dump)
{
    return "<!DOCTYPE html>\n<html><head><title>PC-0001</title></head><body>\n"
           "<table><tr><td>Manufacturer</td><td>Table Maker</td></tr></table>\n"
           "<script id=\"data-dump\" type=\"application/json\">"
           + std::string(dump) + "</script>\n</body></html>\n";
}

// A log page whose Overview holds one section with the four summary properties.
inline std::string SummaryLogPage(std::string_view manufacturer, std::string_view chassis, std::string_view os,
                                  std::string_view osVersion)
{
    auto property = [](std::string_view name, std::string_view value) {
        return "{\"Name\": \"" + std::string(name) + "\", \"Value\": \"" + std::string(value) + "\"}";
    };
    return LogPage("{\"Overview\": [{\"Title\": \"Computer\", \"Properties\": [" + property("Manufacturer", manufacturer)
                   + ", " + property("Chassis", chassis) + ", " + property("OS", os) + ", "
                   + property("OS Version", osVersion) + "]}]}");
}

}  // namespace tovrin::test
