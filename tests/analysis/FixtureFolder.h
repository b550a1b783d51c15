#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace tovrin::test {

// A fresh folder below the system's temporary folder, removed with everything in it at the end
// (also sub-folders whose permissions a test took away). Readable by every user, so that a test
// can look at it from an unprivileged process.
class FixtureFolder {
public:
    FixtureFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovrin-scan-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        root_ = pattern;
        std::filesystem::permissions(root_, std::filesystem::perms(0755));
    }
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
        return relative.empty() ? root_.string() : (root_ / relative).string();
    }

    // Makes a folder (and the folders above it).
    std::string MakeFolder(std::string_view relative) const
    {
        std::filesystem::create_directories(root_ / relative);
        return Path(relative);
    }

    // Writes a file, making the folders above it.
    std::string WriteFile(std::string_view relative, std::string_view content = "") const
    {
        const std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // Makes a symbolic link at relative that points to target (taken as the link's content), making
    // the folders above it.
    std::string MakeLink(std::string_view relative, std::string_view target) const
    {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::filesystem::create_symlink(std::filesystem::path(target), root_ / relative);
        return Path(relative);
    }

private:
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

}  // namespace tovrin::test
