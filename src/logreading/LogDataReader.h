#pragma once

#include <string>
#include <string_view>

#include "logreading/files/RawLogText.h"
#include "logreading/json/FlatLogData.h"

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

    // The same for a file's content as LogFileReader::ReadRaw gives it, with the same outcome and
    // properties as Read of its checked text: the dump is found in the bytes, and only the dump is
    // checked, and repaired as the whole text would have been. A log's markup is most of its bytes.
    LogReadOutcome Read(const RawLogText& raw);

    // The properties of the last log read (none unless its outcome was Data).
    const FlatLogData& Data() const { return data_; }

private:
    LogReadOutcome ReadDump(std::string_view dump);

    FlatLogData data_;
    std::string repairedDump_;  // a dump with ill-formed UTF-8, repaired
};

}  // namespace tovrin
