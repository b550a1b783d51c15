#pragma once

#include <optional>
#include <variant>

#include "logreading/data/LogData.h"

namespace tovrin {

// The text holds no data dump.
struct NoDataDump {
    bool operator==(const NoDataDump&) const = default;
};

// The data dump breaks a reading rule. The kinds of failure are not told apart: no caller shows them.
struct LogReadFailure {
    bool operator==(const LogReadFailure&) const = default;
};

// A data dump read as JSON: an absent LogData when the document is the literal null.
using LogDocument = std::optional<LogData>;

// The three outcomes of reading one log's text.
using LogReadResult = std::variant<NoDataDump, LogDocument, LogReadFailure>;

// The two outcomes of reading one JSON document.
using JsonReadResult = std::variant<LogDocument, LogReadFailure>;

}  // namespace tovrin
