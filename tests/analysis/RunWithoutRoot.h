#pragma once

#ifndef _WIN32
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <functional>
#include <optional>
#include <string>

namespace tovrin::test {

#ifdef _WIN32

// Why a check of denied access does not run.
inline constexpr const char* kAccessCannotBeDenied =
    "Windows denies access through access control lists, not the permission bits these checks take "
    "away, and Wine enforces none: denied access is checked on Linux.";

// Checks of denied access cannot run here (kAccessCannotBeDenied).
inline std::optional<std::string> RunWithoutRoot(const std::string&, const std::function<std::string()>&)
{
    return std::nullopt;
}

#else

// Why a check of denied access does not run.
inline constexpr const char* kAccessCannotBeDenied =
    "Running as root, which may read every file and folder, and root cannot be given up here.";

// Runs a check of denied access. Root may read every folder, so as root the check runs in a child
// process that has given up root for the "nobody" user (uid and gid 65534); otherwise it runs here.
// Returns what the check reports (empty when it passed), or nothing when the check cannot run
// (root cannot be given up here, or that user cannot reach the fixture path): the caller skips.
// The check must not use gtest assertions, which a child process cannot report.
inline std::optional<std::string> RunWithoutRoot(const std::string& fixturePath,
                                                 const std::function<std::string()>& check)
{
    if (::geteuid() != 0)
        return check();
    constexpr int kCannotRun = 77;
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        ::close(fds[0]);
        constexpr gid_t kNobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0
            || ::access(fixturePath.c_str(), R_OK | X_OK) != 0)
            ::_exit(kCannotRun);
        const std::string report = check();
        const ssize_t written = ::write(fds[1], report.data(), report.size());
        ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotRun)
        return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return report + "\nthe unprivileged check did not finish normally";
    return report;
}

#endif

}  // namespace tovrin::test
