/*
 * Tests WriteCsvFile, which writes the byte order mark and then the text unchanged, returning no
 * value on success or an error message. The cases cover large text, replacing a longer file, paths
 * that cannot be opened, a path that is not valid UTF-8, a device whose writes fail, and a file
 * that another descriptor holds under an exclusive flock.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "FixtureFolder.h"
#include "analysis/export/WriteCsvFile.h"

using tovrin::WriteCsvFile;

namespace {

std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const std::string kBom = "\xEF\xBB\xBF";

}  // namespace

TEST(WriteCsvFile, WritesByteOrderMarkThenTheTextAsIs)
{
    const tovrin::test::FixtureFolder folder;
    std::string large;
    // Over three million bytes, with line breaks inside quoted fields and non-ASCII text, all of
    // which must come back byte for byte.
    for (int i = 0; large.size() < 3'000'000; ++i)
        ((large += '"') += std::to_string(i)) += "\",\"Größe\r\nネジ\"\r\n";
    // The same path serves every case, so each write also replaces the previous one; empty text
    // leaves only the mark.
    for (const std::string& text : {std::string("\"a\",\"b\"\r\n\"1\",\r\n"), large, std::string()}) {
        const std::string path = folder.Path("export.csv");
        EXPECT_EQ(WriteCsvFile(path, text), std::nullopt);
        EXPECT_EQ(ReadBytes(path), kBom + text);
    }
}

TEST(WriteCsvFile, LeavesNothingOfALongerFileItReplaces)
{
    const tovrin::test::FixtureFolder folder;
    // The old file is 10,000 bytes long, and none of it may remain after the shorter write.
    const std::string path = folder.WriteFile("export.csv", std::string(10'000, 'x'));
    EXPECT_EQ(WriteCsvFile(path, "\"new\"\r\n"), std::nullopt);
    EXPECT_EQ(ReadBytes(path), kBom + "\"new\"\r\n");
}

TEST(WriteCsvFile, ReportsAFileItCannotOpen)
{
    const tovrin::test::FixtureFolder folder;
    folder.MakeFolder("a-folder");
    // A missing parent folder and a path that is a folder both fail at open, and the message must
    // name the path.
    for (const std::string& path : {folder.Path("missing/export.csv"), folder.Path("a-folder")}) {
        const std::optional<std::string> error = WriteCsvFile(path, "x");
        ASSERT_TRUE(error.has_value()) << path;
        EXPECT_NE(error->find("Could not open"), std::string::npos) << *error;
        EXPECT_NE(error->find(path), std::string::npos) << *error;
    }
}

TEST(WriteCsvFile, NamesAPathThatIsNotUtf8AsText)
{
    const tovrin::test::FixtureFolder folder;
    const std::optional<std::string> error = WriteCsvFile(folder.Path("missing\xFF/export.csv"), "x");
    ASSERT_TRUE(error.has_value());
    // The invalid byte shows as U+FFFD in the message, which ends with the system's error text.
    EXPECT_EQ(*error, "Could not open \"" + folder.Path() + "/missing\uFFFD/export.csv\": No such file or directory");
}

TEST(WriteCsvFile, ReportsAFailedWrite)
{
    // /dev/full accepts the open and fails every write with "no space left".
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    const std::optional<std::string> error = WriteCsvFile("/dev/full", "x");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("Could not write"), std::string::npos) << *error;
}

TEST(WriteCsvFile, DoesNotTouchAFileAnotherExportIsWriting)
{
    const tovrin::test::FixtureFolder folder;
    const std::string path = folder.WriteFile("export.csv", "being written");
    const int other = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    // While another descriptor holds the lock, the call fails and leaves the contents alone; once
    // that descriptor is closed, the same call succeeds.
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    EXPECT_TRUE(WriteCsvFile(path, "x").has_value());
    EXPECT_EQ(ReadBytes(path), "being written");
    ::close(other);
    EXPECT_EQ(WriteCsvFile(path, "x"), std::nullopt);
    EXPECT_EQ(ReadBytes(path), kBom + "x");
}
