#include "logreading/LogDataReader.h"

#include "logreading/json/AppJsonContext.h"
#include "logreading/json/DataDump.h"
#include "logreading/text/UnicodeText.h"

namespace tovrin {

LogReadOutcome LogDataReader::Read(std::string_view text)
{
    data_.Reset({});
    const std::optional<std::string_view> dump = DataDump::Shared().FirstMatch(text);
    if (!dump)
        return LogReadOutcome::NoDataDump;
    return ReadDump(*dump);
}

LogReadOutcome LogDataReader::Read(const RawLogText& raw)
{
    if (raw.Utf8Checked)
        return Read(raw.Bytes);
    data_.Reset({});
    const std::optional<std::string_view> dump = DataDump::Shared().FirstMatch(raw.Bytes);
    if (!dump)
        return LogReadOutcome::NoDataDump;
    // The dump begins after a ">" and ends before a "<": an ill-formed sequence never runs across
    // either, so the dump repaired alone is the dump of the repaired text.
    return ReadDump(ValidUtf8(*dump, repairedDump_));
}

LogReadOutcome LogDataReader::ReadDump(std::string_view dump)
{
    // HTML character references are not decoded: a dump written with them is not JSON.
    if (!AppJsonContext::Default().ReadLogData(TrimUnicodeWhiteSpace(dump), data_)) {
        data_.Reset({});
        return LogReadOutcome::Failure;
    }
    return data_.IsNull() ? LogReadOutcome::Absent : LogReadOutcome::Data;
}

}  // namespace tovrin
