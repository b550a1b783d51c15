/*
 * Builds the program's display name and version strings from BuildInfo, falling back to fixed
 * values when the build gives no name or version.
 */
#include "analysis/export/ProgramDisplayName.h"

#include <algorithm>

#include "BuildInfo.h"

namespace tovrin {

std::string ProgramDisplayName(std::string_view buildName)
{
    // For example, a build name My_Tool becomes My Tool.
    std::string name(buildName.empty() ? std::string_view("Tovrin") : buildName);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

std::string ProgramDisplayName()
{
    return ProgramDisplayName(BuildInfo::ProgramName);
}

std::string ProgramVersion(int major, int minor, int build, int revision)
{
    return std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(build) + '.'
           + std::to_string(revision);
}

std::string ProgramVersion()
{
    if (!BuildInfo::HasVersion)
        return "1.0.0.0";
    return ProgramVersion(BuildInfo::VersionMajor, BuildInfo::VersionMinor, BuildInfo::VersionBuild,
                          BuildInfo::VersionRevision);
}

std::string ProgramHeaderText(std::string_view buildName, const std::string& version)
{
    return ProgramDisplayName(buildName) + " ver." + version;
}

}  // namespace tovrin
