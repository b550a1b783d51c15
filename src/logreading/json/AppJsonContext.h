#pragma once

#include <string_view>

#include "logreading/data/LogReadResult.h"
#include "logreading/json/FlatLogData.h"

namespace tovrin {

// How a data dump's JSON is read into LogData: RFC 8259 strictly (no comments, no trailing commas,
// nothing after the top value but white space), at most 64 open objects and arrays, keys matched
// to fields without regard to case with the last occurrence winning, texts only from JSON strings,
// keys that name no field skipped but still checked. The rules are fixed: one immutable default
// instance serves every thread.
class AppJsonContext {
public:
    static constexpr int MaxDepth = 64;

    static const AppJsonContext& Default();

    // The document as LogData, an absent LogData for the literal null, or a failure. The text must be
    // UTF-8, as every log text is after reading.
    JsonReadResult ReadLogData(std::string_view json) const;

    // The same reading into flat arrays that the caller keeps from one log to the next; false when
    // the document breaks a rule.
    bool ReadLogData(std::string_view json, FlatLogData& data) const;
};

}  // namespace tovrin
