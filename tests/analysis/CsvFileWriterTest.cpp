/*
 * Checks that CsvFileWriter writes its text after a byte-order mark and truncates any file it
 * replaces. The helper opens a writer, feeds it pieces and closes it, returning the first failure.
 * The tests compare the file's raw bytes with the expected output, or inspect the error message
 * when opening or writing fails. They also check that a file another writer holds is refused and
 * left untouched: on POSIX through an exclusive flock, and on Windows through sharing modes.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#endif
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "FixtureFolder.h"
#include "HeldOpenFile.h"
#include "analysis/export/internal/CsvFileWriter.h"
#include "logreading/files/NativePath.h"
#ifdef _WIN32
#include "logreading/files/WindowsError.h"
#endif

using tovrin::CsvFileWriter;
using tovrin::Done;
using tovrin::Result;

namespace {

std::string ReadBytes(const std::string& path)
{
    // Binary mode keeps the "\r\n" line ends from being translated on Windows. A file that cannot
    // be opened reads as an empty string, because both iterators are at the end at once.
    std::ifstream file(tovrin::NativePath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The mark the writer must put before the first written text.
const std::string kBom = "\xEF\xBB\xBF";

// Opens the file, writes the pieces one after another and closes it; the first failure.
Result<Done> WriteCsvFile(const std::string& path, std::initializer_list<std::string_view> pieces)
{
    // An Open failure is returned as it is, and no piece is written.
    Result<CsvFileWriter> file = CsvFileWriter::Open(tovrin::NativePath(path));
    if (!file.Ok())
        return file.Error();
    for (const std::string_view piece : pieces) {
        // The helper stops at the first failing Write and reports it, without calling Close.
        if (Result<Done> written = file.Value().Write(piece); !written.Ok())
            return written;
    }
    // Failures reported only when the file is closed count as well, so buffered data that cannot
    // be flushed still fails the call.
    return file.Value().Close();
}

Result<Done> WriteCsvFile(const std::string& path, std::string_view text)
{
    // A single piece, which may be empty; an empty piece still counts as one Write.
    return WriteCsvFile(path, {text});
}

}  // namespace

TEST(CsvFileWriter, WritesByteOrderMarkThenTheTextAsIs)
{
    const tovrin::test::FixtureFolder folder;
    std::string large;
    // Builds records until the text reaches at least 3,000,000 bytes. Each record has a quoted
    // counter, non-ASCII fields and CRLF line ends, so several megabytes must come back byte for
    // byte.
    for (int i = 0; large.size() < 3'000'000; ++i)
        ((large += '"') += std::to_string(i)) += "\",\"Größe\r\nネジ\"\r\n";
    // The texts are a short one with an empty trailing field, the large one and an empty one. The
    // empty text still gets the mark, because one Write call happened.
    for (const std::string& text : {std::string("\"a\",\"b\"\r\n\"1\",\r\n"), large, std::string()}) {
        // The same path is used on every pass, so the empty text also replaces the large file from
        // the previous pass.
        const std::string path = folder.Path("export.csv");
        EXPECT_TRUE(WriteCsvFile(path, text).Ok());
        EXPECT_EQ(ReadBytes(path), kBom + text);
    }
}

TEST(CsvFileWriter, WritesPiecesOneAfterAnotherAfterOneByteOrderMark)
{
    const tovrin::test::FixtureFolder folder;
    const std::string path = folder.Path("export.csv");
    // The empty piece adds nothing, and only one mark appears, at the front: the mark comes with
    // the first Write and not again.
    EXPECT_TRUE(WriteCsvFile(path, {"\"a\"\r\n", "", "\"b\",", "\"c\"\r\n"}).Ok());
    EXPECT_EQ(ReadBytes(path), kBom + "\"a\"\r\n\"b\",\"c\"\r\n");
    // A file opened and closed without a piece is empty.
    EXPECT_TRUE(WriteCsvFile(path, std::initializer_list<std::string_view>{}).Ok());
    EXPECT_EQ(ReadBytes(path), "");
}

TEST(CsvFileWriter, LeavesNothingOfALongerFileItReplaces)
{
    const tovrin::test::FixtureFolder folder;
    // The old file is far longer than the new text, so any trailing byte left over would show that
    // it was not truncated.
    const std::string path = folder.WriteFile("export.csv", std::string(10'000, 'x'));
    EXPECT_TRUE(WriteCsvFile(path, "\"new\"\r\n").Ok());
    EXPECT_EQ(ReadBytes(path), kBom + "\"new\"\r\n");
}

TEST(CsvFileWriter, ReportsAFileItCannotOpen)
{
    const tovrin::test::FixtureFolder folder;
    folder.MakeFolder("a-folder");
    // One path has a missing parent folder and the other names a folder. Both must fail at Open,
    // with a message that names the path.
    for (const std::string& path : {folder.Path("missing/export.csv"), folder.Path("a-folder")}) {
        const Result<Done> written = WriteCsvFile(path, "x");
        ASSERT_FALSE(written.Ok()) << path;
        const std::string& error = written.Error().Message;
        EXPECT_NE(error.find("Could not open"), std::string::npos) << error;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

#ifndef _WIN32
TEST(CsvFileWriter, NamesAPathThatIsNotUtf8AsText)
{
    const tovrin::test::FixtureFolder folder;
    // The 0xFF byte makes the path invalid UTF-8. The message must show it as U+FFFD and not as
    // the raw byte.
    const Result<Done> written = WriteCsvFile(folder.Path("missing\xFF/export.csv"), "x");
    ASSERT_FALSE(written.Ok());
    EXPECT_EQ(written.Error().Message, "Could not open \"" + folder.Path() + "/missing\uFFFD/export.csv\": No such file or directory");
}

#endif

TEST(CsvFileWriter, ReportsAFailedWrite)
{
    // /dev/full accepts the open and fails every write with "no space left".
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    // The failure may surface from Write or from Close; either way the message must speak of
    // writing.
    const Result<Done> written = WriteCsvFile("/dev/full", "x");
    ASSERT_FALSE(written.Ok());
    EXPECT_NE(written.Error().Message.find("Could not write"), std::string::npos) << written.Error().Message;
}

#ifndef _WIN32
TEST(CsvFileWriter, DoesNotTouchAFileAnotherExportIsWriting)
{
    const tovrin::test::FixtureFolder folder;
    const std::string path = folder.WriteFile("export.csv", "being written");
    // A second descriptor takes an exclusive flock, standing in for another export of the same
    // file.
    const int other = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    // The writer must be refused while the lock is held. The old content must survive, so the lock
    // has to be taken before anything is truncated.
    EXPECT_FALSE(WriteCsvFile(path, "x").Ok());
    EXPECT_EQ(ReadBytes(path), "being written");
    ::close(other);
    // Closing the other descriptor releases its lock, and the same export then succeeds.
    EXPECT_TRUE(WriteCsvFile(path, "x").Ok());
    EXPECT_EQ(ReadBytes(path), kBom + "x");
}
#else
// Windows keeps others from writing the file while an export writes it: a second export of the
// same file, or a file another program holds open for writing, is refused before anything is
// emptied.
TEST(CsvFileWriter, DoesNotTouchAFileSomeoneElseIsWriting)
{
    using tovrin::test::HeldOpenFile;
    const tovrin::test::FixtureFolder folder;
    const std::string path = folder.Path("export.csv");
    // The exact message the writer must give for a sharing violation on Windows.
    const std::string refusal =
        "Could not open \"" + path + "\": " + tovrin::WindowsError(ERROR_SHARING_VIOLATION).message();
    {
        Result<CsvFileWriter> first = CsvFileWriter::Open(tovrin::NativePath(path));
        ASSERT_TRUE(first.Ok());
        ASSERT_TRUE(first.Value().Write("being written").Ok());
        // A second export of the same path is refused while the first writer is still open.
        const Result<Done> second = WriteCsvFile(path, "x");
        ASSERT_FALSE(second.Ok());
        EXPECT_EQ(second.Error().Message, refusal);
        ASSERT_TRUE(first.Value().Close().Ok());
    }
    // The refused export neither emptied nor changed the first writer's output.
    EXPECT_EQ(ReadBytes(path), kBom + "being written");
    // Whether the other program lets others read and write or shares nothing, the export is
    // refused the same way.
    for (const HeldOpenFile::Sharing sharing : {HeldOpenFile::Sharing::ReadWrite, HeldOpenFile::Sharing::None}) {
        const HeldOpenFile held(path, sharing);
        const Result<Done> refused = WriteCsvFile(path, "x");
        ASSERT_FALSE(refused.Ok());
        EXPECT_EQ(refused.Error().Message, refusal);
    }
    EXPECT_EQ(ReadBytes(path), kBom + "being written");
    // Once every holder is gone, the export succeeds and replaces the content.
    EXPECT_TRUE(WriteCsvFile(path, "x").Ok());
    EXPECT_EQ(ReadBytes(path), kBom + "x");
}

// A hidden file is replaced as any other (it keeps its attribute).
TEST(CsvFileWriter, ReplacesAHiddenFile)
{
    const tovrin::test::FixtureFolder folder;
    const std::string path = folder.WriteFile("export.csv", std::string(100, 'x'));
    // The hidden attribute is set after the file is written, so the export must replace an
    // existing hidden file.
    folder.SetAttributes("export.csv", FILE_ATTRIBUTE_HIDDEN);
    EXPECT_TRUE(WriteCsvFile(path, "x").Ok());
    EXPECT_EQ(ReadBytes(path), kBom + "x");
}
#endif
