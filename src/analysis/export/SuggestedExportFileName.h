#pragma once

#include <string>

#include "analysis/export/LocalDateTime.h"

namespace tovrin {

// The name the save dialog proposes: "Tovrin_Export_yyyyMMdd_HHmm.csv" (the program's build name,
// then the time to the minute), so two exports within the same minute propose the same name.
std::string SuggestedExportFileName(const LocalDateTime& time);

}  // namespace tovrin
