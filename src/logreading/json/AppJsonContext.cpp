/*
 * Reads a data dump's JSON through LogJsonParser, either into flat arrays the caller keeps or into
 * fresh ones turned into a LogDocument.
 */
#include "logreading/json/AppJsonContext.h"

#include "logreading/json/LogJsonParser.h"

namespace tovrin {

const AppJsonContext& AppJsonContext::Default()
{
    static const AppJsonContext instance;
    return instance;
}

JsonReadResult AppJsonContext::ReadLogData(std::string_view json) const
{
    FlatLogData data;
    // A failed parse drops the partly filled arrays.
    if (!ReadLogData(json, data))
        return LogReadFailure{};
    return data.ToLogDocument();
}

bool AppJsonContext::ReadLogData(std::string_view json, FlatLogData& data) const
{
    // The parser first resets data over json, so its slices point into json.
    return LogJsonParser(json, MaxDepth, data).Parse();
}

}  // namespace tovrin
