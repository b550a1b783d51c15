#pragma once

#include <string>
#include <string_view>

namespace tovrin {

// The program's name as the window title and the CSV export show it: the build name with every "_"
// replaced by a blank, or "Tovrin" when the build name is empty.
std::string ProgramDisplayName(std::string_view buildName);
// The same for this build's own name.
std::string ProgramDisplayName();

// The four-part version as plain decimal numbers, major.minor.build.revision ("26.4.18.0").
std::string ProgramVersion(int major, int minor, int build, int revision);
// This build's own version, or "1.0.0.0" when the build has none.
std::string ProgramVersion();

// The window's header: the display name, " ver." and the version.
std::string ProgramHeaderText(std::string_view buildName, const std::string& version);

}  // namespace tovrin
