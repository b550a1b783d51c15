#include <ostream>
#include <string_view>

#include <gtest/gtest.h>

#include "analysis/scan/FolderChoice.h"

using tovrin::IsRefusedDriveRoot;
using tovrin::IsWindowsRootFolder;

namespace {

struct PathCase {
    std::string_view path;
    bool expected;
};

void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << '"' << c.path << '"';
}

class RefusedDriveRoot : public testing::TestWithParam<PathCase> {};
class WindowsRootFolder : public testing::TestWithParam<PathCase> {};

}  // namespace

TEST_P(RefusedDriveRoot, RefusesOnlyTheRootOfDriveC)
{
    EXPECT_EQ(IsRefusedDriveRoot(GetParam().path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RefusedDriveRoot,
    testing::Values(
        // The root of C:, with either letter case and either separator, however written.
        PathCase{R"(C:\)", true}, PathCase{R"(c:\)", true}, PathCase{"C:/", true},
        PathCase{"c:/", true}, PathCase{"C:", true}, PathCase{"c:", true},
        PathCase{R"(C:\\\)", true}, PathCase{"C://", true}, PathCase{R"(C:\.)", true},
        PathCase{R"(C:\Logs\..)", true}, PathCase{R"(C:\..\..)", true},
        // Folders below it.
        PathCase{R"(C:\Logs)", false}, PathCase{R"(c:\logs\)", false},
        PathCase{"C:/Logs/site1", false}, PathCase{R"(C:\Logs\.)", false},
        PathCase{R"(C:\Logs\a\..)", false}, PathCase{"C:Logs", false},
        // Other drives, shares and device paths, even when they point at C:.
        PathCase{R"(D:\)", false}, PathCase{"d:", false}, PathCase{R"(\\server\share)", false},
        PathCase{R"(\\server\share\)", false}, PathCase{R"(\\C:\share)", false},
        PathCase{R"(\\?\C:\)", false}, PathCase{R"(\\.\c:\)", false},
        // Paths from other systems, and texts too short to name a drive.
        PathCase{"/", false}, PathCase{"/home/x", false}, PathCase{"", false},
        PathCase{"C", false}, PathCase{":", false}, PathCase{R"(CC:\)", false},
        PathCase{R"( C:\)", false}));

TEST_P(WindowsRootFolder, HasNoParentExactlyAtARoot)
{
    EXPECT_EQ(IsWindowsRootFolder(GetParam().path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WindowsRootFolder,
    testing::Values(
        // Drive roots.
        PathCase{R"(D:\)", true}, PathCase{"z:/", true}, PathCase{"D:", true},
        PathCase{R"(D:\\)", true}, PathCase{R"(D:\Logs)", false},
        // Share roots: the server and the share name are the root.
        PathCase{R"(\\server\share)", true}, PathCase{R"(\\server\share\)", true},
        PathCase{"//server/share/", true}, PathCase{R"(\\server\share\..)", true},
        PathCase{R"(\\server)", true}, PathCase{R"(\\server\share\logs)", false},
        // Device paths: the volume, or the share after "UNC", is the root.
        PathCase{R"(\\?\C:\)", true}, PathCase{R"(\\.\D:)", true},
        PathCase{R"(\\?\C:\Logs)", false}, PathCase{R"(\\?\UNC\server\share\)", true},
        PathCase{R"(\\?\unc\server\share)", true},
        PathCase{R"(\\?\UNC\server\share\logs)", false},
        // The root of the current drive.
        PathCase{"/", true}, PathCase{R"(\)", true}, PathCase{"/home/x", false},
        PathCase{"/home/..", true},
        // Paths that are not rooted name folders below the current one.
        PathCase{"", false}, PathCase{"Logs", false}, PathCase{".", false},
        PathCase{"..", false}));
