#include "logreading/LogDataReader.h"

#include "logreading/AppJsonContext.h"
#include "logreading/DataDump.h"
#include "logreading/UnicodeText.h"

namespace tovrin {

LogReadOutcome LogDataReader::Read(std::string_view text)
{
    data_.Reset({});
    const std::optional<std::string_view> dump = DataDump::Shared().FirstMatch(text);
    if (!dump)
        return LogReadOutcome::NoDataDump;
    // HTML character references are not decoded: a dump written with them is not JSON.
    if (!AppJsonContext::Default().ReadLogData(TrimUnicodeWhiteSpace(*dump), data_)) {
        data_.Reset({});
        return LogReadOutcome::Failure;
    }
    return data_.IsNull() ? LogReadOutcome::Absent : LogReadOutcome::Data;
}

}  // namespace tovrin
