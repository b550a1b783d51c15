#include "logreading/ReadLogData.h"

#include "logreading/AppJsonContext.h"
#include "logreading/DataDump.h"
#include "logreading/UnicodeText.h"

namespace tovrin {

LogReadResult ReadLogData(std::string_view text)
{
    const std::optional<std::string_view> dump = DataDump::Shared().FirstMatch(text);
    if (!dump)
        return NoDataDump{};
    // HTML character references are not decoded: a dump written with them is not JSON.
    JsonReadResult json = AppJsonContext::Default().ReadLogData(TrimUnicodeWhiteSpace(*dump));
    if (auto* document = std::get_if<LogDocument>(&json))
        return std::move(*document);
    return LogReadFailure{};
}

}  // namespace tovrin
