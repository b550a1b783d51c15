#pragma once

#include <string>

#include "analysis/export/LocalDateTime.h"
#include "logreading/text/Culture.h"

namespace tovrin {

// The export time as the CSV's first line writes it: "yyyy/MM/dd HH:mm:ss", where "/" is the
// culture's date separator and ":" its time separator (so "2026/04/18 09:05:07" in English and
// "2026.04.18 09:05:07" in German). The year has at least four digits, the rest exactly two.
std::string FormatExportTime(const LocalDateTime& time, const Culture& culture);

// Appends a number with at least the given count of digits, zeros in front.
void AppendPadded(std::string& text, int number, int digits);

}  // namespace tovrin
