/*
 * Keeps one lazily built context shared by every caller, and reads each dump with a fresh
 * LogJsonParser whose nesting is limited to MaxDepth.
 */
#include "logreading/AppJsonContext.h"

#include "logreading/LogJsonParser.h"

namespace tovrin {

const AppJsonContext& AppJsonContext::Default()
{
    static const AppJsonContext instance;
    return instance;
}

JsonReadResult AppJsonContext::ReadLogData(std::string_view json) const
{
    return LogJsonParser(json, MaxDepth).Parse();
}

}  // namespace tovrin
