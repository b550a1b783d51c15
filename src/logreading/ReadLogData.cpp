/*
 * Reads one text with a fresh LogDataReader and maps its outcome to a LogReadResult; Absent and
 * Data share the default case, which converts the parsed data.
 */
#include "logreading/ReadLogData.h"

#include "logreading/LogDataReader.h"

namespace tovrin {

LogReadResult ReadLogData(std::string_view text)
{
    LogDataReader reader;
    switch (reader.Read(text)) {
    case LogReadOutcome::NoDataDump:
        return NoDataDump{};
    case LogReadOutcome::Failure:
        return LogReadFailure{};
    default:
        return reader.Data().ToLogDocument();
    }
}

}  // namespace tovrin
