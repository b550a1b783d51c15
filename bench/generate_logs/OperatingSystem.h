#pragma once

#include <string>

namespace tovrin::corpus {

// The operating system one log describes.
struct OperatingSystem {
    std::string name;     // "Microsoft Windows 11 Pro"
    std::string version;  // "10.0.22631"
    std::string build;    // "22631.4602", build and update revision
    bool isWindows10OrLater = true;
};

}  // namespace tovrin::corpus
