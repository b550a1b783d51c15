#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <stdlib.h>
#include <sys/stat.h>
#endif

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "logreading/files/NativePath.h"

namespace tovrin::test {

// A fresh folder below the system's temporary folder, removed with everything in it at the end
// (also sub-folders whose permissions a test took away). Readable by every user, so that a test
// can look at it from an unprivileged process.
//
// Paths are the core's texts (NativePath.h): relative paths are given with "/", and the paths made
// of them use the platform's separator, as the scan joins its paths.
class FixtureFolder {
public:
    FixtureFolder() : root_(MakeFolderOfOurOwn()) {}
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;
    ~FixtureFolder()
    {
        RestoreAccess(root_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // The root's path, or the path of an entry below it ('/'-separated relative path).
    std::string Path(std::string_view relative = {}) const
    {
        return relative.empty() ? PathText(root_) : PathText(Native(relative));
    }

    // Makes a folder (and the folders above it).
    std::string MakeFolder(std::string_view relative) const
    {
        std::filesystem::create_directories(Native(relative));
        return Path(relative);
    }

    // Writes a file, making the folders above it.
    std::string WriteFile(std::string_view relative, std::string_view content = "") const
    {
        const std::filesystem::path path = Native(relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return Path(relative);
    }

    // Makes a symbolic link at relative that points to target (taken as the link's content), making
    // the folders above it.
    std::string MakeLink(std::string_view relative, std::string_view target) const
    {
        const std::filesystem::path link = Native(relative);
        std::filesystem::create_directories(link.parent_path());
#ifdef _WIN32
        // MinGW's library makes no links: the system's call, a folder's link flagged as one.
        const std::filesystem::path to = NativePath(target).make_preferred();
        std::error_code ignored;
        const bool folder = std::filesystem::is_directory(to.is_absolute() ? to : link.parent_path() / to, ignored);
        const DWORD flags = (folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0) | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
        if (!::CreateSymbolicLinkW(link.c_str(), to.c_str(), flags))
            throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), "CreateSymbolicLinkW");
#else
        std::filesystem::create_symlink(std::filesystem::path(target), link);
#endif
        return Path(relative);
    }

#ifdef _WIN32
    // Gives an entry the hidden or the system attribute (or any others), as Windows keeps them.
    void SetAttributes(std::string_view relative, DWORD attributes) const
    {
        if (!::SetFileAttributesW(Native(relative).c_str(), attributes))
            throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), "SetFileAttributesW");
    }
#endif

private:
    static std::filesystem::path MakeFolderOfOurOwn()
    {
#ifdef _WIN32
        // No mkdtemp: random names until one is free; making the folder is the test.
        std::random_device random;
        for (;;) {
            const std::filesystem::path folder =
                std::filesystem::temp_directory_path() / ("tovrin-scan-" + std::to_string(random()));
            if (std::filesystem::create_directory(folder))
                return folder;
        }
#else
        std::string pattern = (std::filesystem::temp_directory_path() / "tovrin-scan-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        std::filesystem::permissions(pattern, std::filesystem::perms(0755));
        return pattern;
#endif
    }

    std::filesystem::path Native(std::string_view relative) const
    {
        return (root_ / NativePath(relative)).make_preferred();
    }

    static void RestoreAccess(const std::filesystem::path& folder)
    {
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
                RestoreAccess(entry.path());
        }
    }

    std::filesystem::path root_;
};

// A path of the platform with its separators written "/", as the tests give relative paths.
inline std::string Slashed(std::string path)
{
    std::ranges::replace(path, kPathSeparator, '/');
    return path;
}

}  // namespace tovrin::test
