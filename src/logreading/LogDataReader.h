#pragma once

#include <string_view>

#include "logreading/FlatLogData.h"

namespace tovrin {

// The outcome of reading one log's text.
enum class LogReadOutcome {
    NoDataDump,
    Absent,   // the data dump is the JSON literal null
    Data,
    Failure,  // the data dump breaks a reading rule
};

// Reads logs' texts one after another, keeping its memory from one log to the next: the reading of
// choice for a worker that reads thousands of logs. Same rules and outcomes as ReadLogData; the
// properties are views into the text and the reader, valid until the next Read. One per thread.
class LogDataReader {
public:
    LogReadOutcome Read(std::string_view text);

    // The properties of the last log read (none unless its outcome was Data).
    const FlatLogData& Data() const { return data_; }

private:
    FlatLogData data_;
};

}  // namespace tovrin
