#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "HeldOpenFile.h"
#include "logreading/files/FileStamp.h"
#include "logreading/files/LogFile.h"
#include "logreading/files/LogFileReader.h"
#include "logreading/text/UnicodeText.h"

using namespace std::literals;

using tovrin::LogFile;
using tovrin::LogFileReader;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReplacement = "\uFFFD";

// The scan's sharing. POSIX has none; the Windows cases at the end test each.
constexpr tovrin::FileSharing kSharing = tovrin::FileSharing::ReadWrite;

std::string Utf16(std::u16string_view units, bool bigEndian)
{
    std::string bytes;
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

std::string Utf32(std::u32string_view units, bool bigEndian)
{
    std::string bytes;
    for (const char32_t unit : units)
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>(unit >> (bigEndian ? 24 - 8 * i : 8 * i));
    return bytes;
}

std::string Repeat(std::string_view text, std::size_t times)
{
    std::string result;
    result.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        result += text;
    return result;
}

// Log rows of mostly ASCII with some two-, three- and four-byte characters.
std::string HtmlRows(std::size_t count)
{
    return Repeat("<tr><td>Größe</td><td>12,50 €</td><td>\U0001F600</td></tr>\n", count);
}

// ASCII text of exactly `size` bytes that differs from line to line, so that a byte read twice,
// skipped or put in the wrong place shows.
std::string NumberedLines(std::size_t size)
{
    std::string text;
    for (std::size_t line = 0; text.size() < size; ++line)
        text += "<tr><td>" + std::to_string(line) + "</td></tr>\n";
    text.resize(size);
    return text;
}

#ifdef _WIN32
bool CanCountOpenHandles()
{
    return true;
}

std::size_t OpenHandleCount()
{
    DWORD count = 0;
    ::GetProcessHandleCount(::GetCurrentProcess(), &count);
    return count;
}
#else
bool CanCountOpenHandles()
{
    return fs::exists("/proc/self/fd");
}

std::size_t OpenHandleCount()
{
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{}));
}
#endif

struct Case {
    std::string name;
    std::string bytes;
    std::string text;
};

class LogFileReaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path()
               / ("tovrin-LogFileReaderTest-" + std::to_string(::getpid()) + "-"
                  + std::to_string(counter++));
        fs::create_directories(dir_);
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    fs::path Write(const std::string& name, std::string_view bytes)
    {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
        return path;
    }

    // Each case read by a reader of its own, and read raw: a UTF-8 file's bytes after the mark as
    // they are, which repair to the text, or the text converted from UTF-16 or UTF-32.
    void ExpectEachReadAs(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            const fs::path path = Write("log.html", c.bytes);
            LogFileReader reader;
            const auto text = reader.Read(path, kSharing);
            ASSERT_TRUE(text) << c.name;
            EXPECT_EQ(*text, c.text) << c.name;

            const auto raw = reader.ReadRaw(path, kSharing);
            ASSERT_TRUE(raw) << c.name;
            std::string repaired;
            EXPECT_EQ(tovrin::ValidUtf8(raw->Bytes, repaired), c.text) << c.name;
            if (raw->Utf8Checked) {
                EXPECT_EQ(raw->Bytes, c.text) << c.name;
            } else {
                const std::string_view bytes(c.bytes);
                EXPECT_EQ(raw->Bytes, bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes) << c.name;
            }
            EXPECT_EQ(std::string_view(raw->Bytes.data() + raw->Bytes.size(), LogFileReader::Padding),
                      std::string(LogFileReader::Padding, '\0'))
                << c.name;
        }
    }

    fs::path dir_;
};

}  // namespace

TEST_F(LogFileReaderTest, ByteOrderMarkSelectsTheEncodingAndIsDropped)
{
    const std::string utf8 = "<td>Größe € \U0001F600</td>";
    const std::u16string utf16 = u"<td>Größe € \U0001F600</td>";
    const std::u32string utf32 = U"<td>Größe € \U0001F600</td>";
    const std::vector<Case> cases = {
        {"no mark", utf8, utf8},
        {"UTF-8", "\xEF\xBB\xBF" + utf8, utf8},
        {"UTF-16 LE", "\xFF\xFE" + Utf16(utf16, false), utf8},
        {"UTF-16 BE", "\xFE\xFF" + Utf16(utf16, true), utf8},
        {"UTF-32 LE", "\xFF\xFE\0\0"s + Utf32(utf32, false), utf8},
        {"UTF-32 BE", "\0\0\xFE\xFF"s + Utf32(utf32, true), utf8},
        {"NUL characters kept", "\xFE\xFF"s + Utf16(u"a\0b"sv, true), "a\0b"s},
        {"empty", "", ""},
        {"UTF-8 mark only", "\xEF\xBB\xBF", ""},
        {"UTF-16 LE mark only", "\xFF\xFE", ""},
        {"UTF-16 BE mark only", "\xFE\xFF", ""},
        {"UTF-32 LE mark only", "\xFF\xFE\0\0"s, ""},
        {"UTF-32 BE mark only", "\0\0\xFE\xFF"s, ""},
        // The UTF-32 LE mark wins over UTF-16 LE followed by U+0000.
        {"UTF-32 LE before UTF-16 LE", "\xFF\xFE\0\0"s + Utf32(U"A", false), "A"},
        {"UTF-16 LE mark and one byte", "\xFF\xFE\0"s, std::string(kReplacement)},
        {"partial UTF-32 BE mark is UTF-8", "\0\0\xFE"s, "\0\0"s + std::string(kReplacement)},
        {"mark after the start is text", "a\xEF\xBB\xBF", "a\uFEFF"},
        {"two marks drop one", "\xEF\xBB\xBF\xEF\xBB\xBF", "\uFEFF"},
    };
    ExpectEachReadAs(cases);
}

TEST_F(LogFileReaderTest, ReadRawConvertsOnlyUtf16AndUtf32)
{
    struct RawCase { std::string name; std::string bytes; bool converted; };
    const std::vector<RawCase> cases = {
        {"no mark", "<td>Gr\xF6\xDF" "e</td>", false},
        {"UTF-8 mark", "\xEF\xBB\xBF<td>\xC3</td>", false},
        {"UTF-16 LE", "\xFF\xFE" + Utf16(u"<td>€</td>", false), true},
        {"UTF-16 BE", "\xFE\xFF" + Utf16(u"<td>€</td>", true), true},
        {"UTF-32 LE", "\xFF\xFE\0\0"s + Utf32(U"<td>€</td>", false), true},
        {"UTF-32 BE", "\0\0\xFE\xFF"s + Utf32(U"<td>€</td>", true), true},
    };
    LogFileReader reader;
    for (const RawCase& c : cases) {
        const auto raw = reader.ReadRaw(Write("log.html", c.bytes), kSharing);
        ASSERT_TRUE(raw) << c.name;
        EXPECT_EQ(raw->Utf8Checked, c.converted) << c.name;
    }
    EXPECT_FALSE(reader.ReadRaw(dir_ / "missing.html", kSharing));
    EXPECT_FALSE(reader.ReadRaw(dir_, kSharing));
}

TEST_F(LogFileReaderTest, IllFormedUtf8BecomesOneReplacementPerMaximalSubpart)
{
    const std::string r(kReplacement);
    const std::vector<Case> cases = {
        {"missing last continuation", "\xE1\x80" "A", r + "A"},
        {"F0 80 is no prefix", "\xF0\x80\x80", r + r + r},
        {"surrogate", "\xED\xA0\x80", r + r + r},
        {"overlong three bytes", "\xE0\x80\xAF", r + r + r},
        {"above U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"C0 and C1 never lead", "\xC0\xAF\xC1\xBF", r + r + r + r},
        {"F5 to FF never lead", "\xF5\x80\xF8\xFE\xFF", r + r + r + r + r},
        {"stray continuation", "\x80\xBF", r + r},
        {"truncated four bytes", "\xF0\x9F\x98" "A", r + "A"},
        {"lead before lead", "\xC3\xE2\x82\xAC", r + "€"},
        // The example of the Unicode standard's table 3-8.
        {"Unicode table 3-8", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         "a" + r + r + r + "b" + r + "c" + r + r + "d"},
        {"largest and smallest of each length", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"
                                                "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         "\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
    };
    for (const Case& c : cases) {
        // Alone, in the middle of a value, and after a byte-order mark.
        for (const auto& [prefix, suffix] : {std::pair{""s, ""s}, {"<td>é"s, "</td>"s},
                                             {"\xEF\xBB\xBF<td>"s, "€</td>"s}}) {
            LogFileReader reader;
            const auto text = reader.Read(Write("log.html", prefix + c.bytes + suffix), kSharing);
            ASSERT_TRUE(text) << c.name;
            const std::string shownPrefix =
                prefix.starts_with("\xEF\xBB\xBF") ? prefix.substr(3) : prefix;
            EXPECT_EQ(*text, shownPrefix + c.text + suffix) << c.name << " after " << prefix;
        }
    }
}

TEST_F(LogFileReaderTest, SequenceCutShortByTheEndOfTheFileIsOneReplacement)
{
    const std::string r(kReplacement);
    const std::vector<Case> cases = {
        {"two of three", "ab\xE1\x80", "ab" + r},
        {"three of four", "ab\xF0\x9F\x98", "ab" + r},
        {"lead alone", "ab\xC3", "ab" + r},
        {"invalid prefix", "ab\xF0\x80", "ab" + r + r},
    };
    ExpectEachReadAs(cases);
}

// A large file is repaired stretch by stretch: valid stretches copied whole, the rest decoded byte
// by byte. Each piece is put at each offset around every 4 KiB boundary (so around every boundary
// of any smaller power of two) and must come out as it does on its own.
TEST_F(LogFileReaderTest, FaultsAndWideCharactersAcrossStretchBoundariesAreRepairedAlike)
{
    const std::string r(kReplacement);
    const std::pair<std::string, std::string> pieces[] = {
        {"€", "€"},
        {"\U0001F600", "\U0001F600"},
        // Valid characters followed by stray continuation bytes.
        {"\U0001F600\x80", "\U0001F600" + r},
        {"€\x80\x80", "€" + r + r},
        {"\xE1\x80", r},
        {"\xF0\x80\x80", r + r + r},
        {"\xED\xA0\x80", r + r + r},
        {"\xFF", r},
        {"\xF0\x9F\x98", r},
    };
    constexpr std::size_t kBoundary = 4096;
    std::string bytes, expected;
    for (const auto& [in, out] : pieces) {
        for (std::size_t before = 0; before <= 6; ++before) {
            const std::size_t fill = (kBoundary - (bytes.size() + before) % kBoundary) % kBoundary;
            const std::string filler(fill, 'x');
            bytes += filler + in;
            expected += filler + out;
        }
    }
    bytes += "</td>";
    expected += "</td>";
    LogFileReader reader;
    const auto text = reader.Read(Write("log.html", bytes), kSharing);
    ASSERT_TRUE(text);
    EXPECT_TRUE(*text == expected);  // Not EXPECT_EQ: a diff of 250 KB helps nobody.
}

TEST_F(LogFileReaderTest, IllFormedUtf16AndUtf32BecomeReplacements)
{
    const std::string r(kReplacement);
    const char16_t high = 0xD83D, low = 0xDE00;
    const std::u16string lonelyHigh{u'a', high, u'b'}, lonelyLow{u'a', low, u'b'},
        swapped{low, high}, highAtEnd{u'a', high}, highHigh{high, high, low};
    const std::vector<Case> cases = {
        {"UTF-16 LE lone high surrogate", "\xFF\xFE" + Utf16(lonelyHigh, false), "a" + r + "b"},
        {"UTF-16 BE lone low surrogate", "\xFE\xFF" + Utf16(lonelyLow, true), "a" + r + "b"},
        {"UTF-16 swapped pair", "\xFE\xFF" + Utf16(swapped, true), r + r},
        {"UTF-16 high surrogate at end", "\xFF\xFE" + Utf16(highAtEnd, false), "a" + r},
        {"UTF-16 high before pair", "\xFF\xFE" + Utf16(highHigh, false), r + "\U0001F600"},
        {"UTF-16 LE odd byte", "\xFF\xFE" + Utf16(u"ä", false) + "x", "ä" + r},
        {"UTF-16 BE odd byte", "\xFE\xFF" + Utf16(u"ä", true) + "x", "ä" + r},
        {"UTF-16 high surrogate and odd byte", "\xFE\xFF" + Utf16(highAtEnd, true) + "x",
         "a" + r + r},
        {"UTF-32 above U+10FFFF",
         "\0\0\xFE\xFF"s + Utf32(std::u32string{U'a', 0x110000, 0xFFFFFFFF, U'b'}, true),
         "a" + r + r + "b"},
        {"UTF-32 surrogates",
         "\xFF\xFE\0\0"s + Utf32(std::u32string{0xD800, 0xDFFF, 0x10FFFF}, false),
         r + r + "\U0010FFFF"},
        {"UTF-32 one odd byte", "\xFF\xFE\0\0"s + Utf32(U"é", false) + "x", "é" + r},
        {"UTF-32 three odd bytes", "\0\0\xFE\xFF"s + Utf32(U"é", true) + "xyz", "é" + r},
    };
    ExpectEachReadAs(cases);
}

// ASCII runs are converted several units at a time; whatever follows a run must come out the same
// at every offset from its start, in both byte orders.
TEST_F(LogFileReaderTest, Utf16AsciiRunsFollowedByOtherCharactersAtEveryOffset)
{
    const std::string r(kReplacement);
    const std::pair<std::u16string, std::string> pieces[] = {
        {u"é", "é"},
        {u"\U0001F600", "\U0001F600"},
        {std::u16string{char16_t(0xD800), u'b'}, r + "b"},
        {u"\u4141", "\u4141"},  // Both bytes look like 'A'.
        {u"\u0100", "\u0100"},  // One byte is zero, the other ASCII.
        {u"\x7F", "\x7F"},
    };
    std::u16string units;
    std::string expected;
    for (std::size_t run = 0; run <= 20; ++run) {
        for (const auto& [in, out] : pieces) {
            units += std::u16string(run, u'a') + in;
            expected += std::string(run, 'a') + out;
        }
    }
    ExpectEachReadAs({
        {"UTF-16 LE", "\xFF\xFE" + Utf16(units, false), expected},
        {"UTF-16 BE", "\xFE\xFF" + Utf16(units, true), expected},
    });
}

TEST_F(LogFileReaderTest, WhatCannotBeReadIsAFailureAndTheReaderCarriesOn)
{
    const fs::path good = Write("good.html", "<td>ok</td>");
    fs::create_directory(dir_ / "folder");
    const fs::path unreadable[] = {dir_ / "missing.html", dir_ / "folder", dir_ / "missing" / "x"};
    LogFileReader reader;
    for (const fs::path& path : unreadable) {
        EXPECT_FALSE(reader.Read(path, kSharing)) << path;
        EXPECT_EQ(reader.Read(good, kSharing), "<td>ok</td>") << "after " << path;
    }
    EXPECT_FALSE(tovrin::ReadLogFileText(dir_ / "missing.html", kSharing));
    EXPECT_EQ(tovrin::ReadLogFileText(good, kSharing), "<td>ok</td>");
}

TEST_F(LogFileReaderTest, ReusedReaderReturnsExactlyEachFilesTextAndPadding)
{
    const std::string large = HtmlRows(20'000);  // About 1 MB.
    const std::string small = "<td>klein</td>";
    const std::string largeBroken = large + "\xFF" + large;
    const std::vector<Case> sequence = {
        {"large", large, large},
        {"small", small, small},
        {"large UTF-16",
         "\xFF\xFE" + Utf16(u"<td>Größe</td>" + std::u16string(300'000, u'ü'), false),
         "<td>Größe</td>" + Repeat("ü", 300'000)},
        {"small UTF-16", "\xFE\xFF" + Utf16(u"<td>€</td>", true), "<td>€</td>"},
        {"large broken", largeBroken, large + std::string(kReplacement) + large},
        {"small with mark", "\xEF\xBB\xBF" + small, small},
        {"small broken", "\xC3<td>", std::string(kReplacement) + "<td>"},
        {"empty", "", ""},
        {"small again", small, small},
    };
    LogFileReader reader;
    for (const Case& c : sequence) {
        const auto text = reader.Read(Write(c.name + ".html", c.bytes), kSharing);
        ASSERT_TRUE(text) << c.name;
        EXPECT_TRUE(*text == c.text) << c.name << ": " << text->size() << " bytes, expected "
                                     << c.text.size();
        EXPECT_EQ(std::string_view(text->data() + text->size(), LogFileReader::Padding),
                  std::string(LogFileReader::Padding, '\0'))
            << c.name;
    }
}

// The buffer is sized from the file's size: a file that fills it exactly, or not quite, or by one
// byte more than the least capacity, is read whole, by a fresh reader and by one that keeps its
// buffer from a smaller file.
TEST_F(LogFileReaderTest, FilesAroundTheBufferSizeAreReadWhole)
{
    constexpr std::size_t kLeast = LogFileReader::InitialCapacity;
    LogFileReader kept;
    for (const std::size_t size : {kLeast - 1, kLeast, kLeast + 1, 3 * kLeast + 5}) {
        const std::string text = NumberedLines(size);
        const fs::path path = Write("log" + std::to_string(size) + ".html", text);
        LogFileReader fresh;
        EXPECT_TRUE(fresh.Read(path, kSharing) == text) << size;
        EXPECT_TRUE(kept.Read(path, kSharing) == text) << size;
    }
}

// The size a file reports is only a hint: it may have grown since (or report 0), or shrunk. Read
// to its end all the same; sized right (or too large), the buffer is allocated once and does not
// grow; a kept buffer large enough is reused as it is.
TEST_F(LogFileReaderTest, ReadsToTheEndWhateverSizeTheFileReported)
{
    const std::string text = NumberedLines(5 * LogFileReader::InitialCapacity + 123);
    const fs::path path = Write("log.html", text);
    const std::size_t size = text.size();
    for (const std::size_t hint : {std::size_t{0}, std::size_t{1}, LogFileReader::InitialCapacity,
                                   size / 2, size - 1, size, size + 1, 2 * size}) {
        std::unique_ptr<char[]> buffer;
        std::size_t capacity = 0;
        std::optional<LogFile> file = LogFile::Open(path, kSharing);
        ASSERT_TRUE(file);
        const auto length = tovrin::detail::ReadToEnd(*file, hint, buffer, capacity);
        ASSERT_TRUE(length) << hint;
        EXPECT_TRUE(std::string_view(buffer.get(), *length) == text)
            << "told " << hint << ", read " << *length << " of " << size;
        if (hint >= size)
            EXPECT_EQ(capacity, hint);
        else
            EXPECT_GE(capacity, size);
    }

    // A buffer kept from a smaller file grows to about this one's size, not to twice its own.
    constexpr std::size_t kMiB = 1024 * 1024;
    const std::string large = NumberedLines(4 * kMiB);
    const fs::path largePath = Write("large.html", large);
    std::unique_ptr<char[]> buffer(new char[3 * kMiB + LogFileReader::Padding]);
    std::size_t capacity = 3 * kMiB;
    {
        std::optional<LogFile> file = LogFile::Open(largePath, kSharing);
        ASSERT_TRUE(file);
        const auto length = tovrin::detail::ReadToEnd(*file, large.size(), buffer, capacity);
        ASSERT_TRUE(length);
        EXPECT_TRUE(std::string_view(buffer.get(), *length) == large);
        EXPECT_GE(capacity, large.size());
        EXPECT_LE(capacity, large.size() + kMiB);
    }

    // A buffer kept from a larger file, then the file shrunk to nothing.
    buffer.reset(new char[2 * size + LogFileReader::Padding]);
    capacity = 2 * size;
    const char* const kept = buffer.get();
    const fs::path emptied = Write("emptied.html", "");
    for (const auto& [file, expected] : {std::pair{path, std::string_view(text)},
                                         std::pair{emptied, std::string_view()}}) {
        std::optional<LogFile> opened = LogFile::Open(file, kSharing);
        ASSERT_TRUE(opened);
        const auto length = tovrin::detail::ReadToEnd(*opened, size, buffer, capacity);
        ASSERT_TRUE(length);
        EXPECT_TRUE(std::string_view(buffer.get(), *length) == expected) << file;
        EXPECT_EQ(buffer.get(), kept);
        EXPECT_EQ(capacity, 2 * size);
    }
}

#ifndef _WIN32
// A folder opens for reading on Linux and fails at the first read (Windows opens no folder as a file).
TEST_F(LogFileReaderTest, ReadErrorGivesNothing)
{
    std::unique_ptr<char[]> buffer;
    std::size_t capacity = 0;
    std::optional<LogFile> folder = LogFile::Open(dir_, kSharing);
    ASSERT_TRUE(folder);
    EXPECT_FALSE(tovrin::detail::ReadToEnd(*folder, 0, buffer, capacity));  // EISDIR.
}
#endif

// A named pipe, a device or a folder in place of a log fails at once: no read, no text, and no
// wait for a pipe's writer.
TEST_F(LogFileReaderTest, OnlyRegularFilesAreRead)
{
#ifdef _WIN32
    const fs::path good = Write("good.html", "<td>ok</td>");
    const std::vector<fs::path> others = {dir_, L"NUL"};  // The null device would read as empty.
#else
    const fs::path fifo = dir_ / "pipe.html";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path good = Write("good.html", "<td>ok</td>");
    std::vector<fs::path> others = {fifo, dir_};
    if (fs::exists("/dev/null"))
        others.emplace_back("/dev/null");  // It would read as empty.
#endif
    LogFileReader reader;
    for (const fs::path& other : others) {
        EXPECT_FALSE(reader.Read(other, kSharing)) << other;
        EXPECT_EQ(reader.Read(good, kSharing), "<td>ok</td>") << "after " << other;
    }
}

TEST_F(LogFileReaderTest, LeavesNoFileOpen)
{
    if (!CanCountOpenHandles())
        GTEST_SKIP() << "no /proc/self/fd to count open files";
    const fs::path files[] = {
        Write("utf8.html", HtmlRows(10)),
        Write("utf16.html", "\xFF\xFE" + Utf16(u"<td>x</td>", false)),
        Write("broken.html", "\xC3<td>"),
        dir_ / "missing.html",
        dir_,
    };
    const std::size_t before = OpenHandleCount();
    LogFileReader reader;
    for (const fs::path& path : files)
        (void)reader.Read(path, kSharing);
    (void)tovrin::ReadLogFileText(files[0], kSharing);
    EXPECT_EQ(OpenHandleCount(), before);
}

// The stamp tells the file (device and inode; on Windows volume and file ID), its size and its last
// write, and changes with them.
TEST_F(LogFileReaderTest, StampTellsTheFileItsSizeAndItsLastWrite)
{
    const fs::path first = Write("first.html", "<td>one</td>");
    const fs::path second = Write("second.html", "<td>one</td>");
    const std::optional<tovrin::FileStamp> stamp = tovrin::StampOfLog(first);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->Size, 12u);
    EXPECT_NE(stamp->Inode, tovrin::StampOfLog(second)->Inode);
    EXPECT_EQ(stamp->Device, tovrin::StampOfLog(second)->Device);
    LogFileReader reader;
    ASSERT_TRUE(reader.Read(first, kSharing));
    EXPECT_EQ(reader.Stamp(), *stamp);

    // A whole second, which every file system keeps as it is: 2020-09-13 12:26:40 UTC.
    const std::chrono::sys_seconds written{std::chrono::seconds{1'600'000'000}};
    fs::last_write_time(first, fs::file_time_type::clock::from_sys(written));
    const std::optional<tovrin::FileStamp> older = tovrin::StampOfLog(first);
    ASSERT_TRUE(older);
    EXPECT_EQ(std::chrono::nanoseconds(older->ModifiedNs), written.time_since_epoch());
    EXPECT_EQ(older->Inode, stamp->Inode);
    Write("first.html", "<td>three</td>");
    EXPECT_EQ(tovrin::StampOfLog(first)->Size, 14u);
}
#ifdef _WIN32
// Windows checks every open of a file against every other. Another program holds the log open for
// writing: a reader that shares reading and writing (the scan's) reads it as it stands as long as
// the holder shares reading; one that shares reading only (the refresh's, the export's, the detail
// view's) cannot let the holder write and is refused, and so is the refresh's look at its stamp.
TEST_F(LogFileReaderTest, SharingDecidesWhetherALogAnotherProgramHoldsIsRead)
{
    using Held = tovrin::test::HeldOpenFile::Sharing;
    struct SharingCase {
        const char* what;
        Held held;
        bool readBySharingWriting;
    };
    const SharingCase cases[] = {
        {"held for writing, shared for reading and writing", Held::ReadWrite, true},
        {"held for writing, shared for reading", Held::Read, true},
        {"held for writing, not shared", Held::None, false},
    };
    const fs::path path = Write("held.html", "<td>held</td>");
    for (const SharingCase& c : cases) {
        {
            const tovrin::test::HeldOpenFile held(tovrin::PathText(path), c.held);
            LogFileReader reader;
            EXPECT_EQ(reader.Read(path, tovrin::FileSharing::ReadWrite).has_value(), c.readBySharingWriting) << c.what;
            EXPECT_EQ(reader.ReadRaw(path, tovrin::FileSharing::ReadWrite).has_value(), c.readBySharingWriting) << c.what;
            EXPECT_FALSE(reader.Read(path, tovrin::FileSharing::Read)) << c.what;
            EXPECT_FALSE(tovrin::ReadLogFileText(path, tovrin::FileSharing::Read)) << c.what;
            EXPECT_FALSE(tovrin::StampOfLog(path)) << c.what;
        }
        // Once the holder has let go, every reader reads it.
        EXPECT_EQ(tovrin::ReadLogFileText(path, tovrin::FileSharing::Read), "<td>held</td>") << c.what;
        EXPECT_TRUE(tovrin::StampOfLog(path)) << c.what;
    }
}

#endif
