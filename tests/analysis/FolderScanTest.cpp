/*
 * Tests the folder scan on temporary folder trees built with FixtureFolder. ListLogFiles lists the
 * paths of .html logs below a chosen folder. LoadAndScanDirectory reads those logs into a tree of
 * FileNodes, each with manufacturer, chassis, OS and OS version fields, and returns a Result.
 * Listed turns a listing into sorted relative paths with "/" separators, so the same expected
 * lists work on every platform. Tests that take permissions away run their checks through
 * RunWithoutRoot and report failures as text; a test is skipped when access cannot be denied.
 * Hidden entries, special files, held-open files and name encodings each have tests for the
 * platform they apply to.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "HeldOpenFile.h"
#include "TestCultures.h"
#include "TestWork.h"
#include "Wine.h"
#include "analysis/FixtureFolder.h"
#include "analysis/LogPage.h"
#include "analysis/RunWithoutRoot.h"
#include "analysis/scan/LoadAndScanDirectory.h"
#include "analysis/scan/internal/ListLogFiles.h"
#include "analysis/tree/TreeOperations.h"

namespace {

using tovrin::FileNodeList;
using tovrin::ListLogFiles;
using tovrin::LoadAndScanDirectory;
using tovrin::kPathSeparator;
using tovrin::test::FixtureFolder;
using tovrin::test::Slashed;
using Paths = std::vector<std::string>;

// The listed paths below the fixture root, sorted: the listing order is the file system's own.
Paths Listed(const FixtureFolder& fixture, const std::string& folder)
{
    // Each absolute path is cut down to its part below the fixture root: the root's length plus
    // one for the separator. Slashed then writes that part with "/" separators.
    Paths relative;
    for (const std::string& path : ListLogFiles(folder, tovrin::test::TestWork())) {
        // This checks that each path starts with the root and a separator, so that the cut above
        // removes exactly that prefix.
        EXPECT_TRUE(path.starts_with(fixture.Path() + kPathSeparator)) << path;
        relative.push_back(Slashed(path.substr(fixture.Path().size() + 1)));
    }
    std::ranges::sort(relative);
    return relative;
}

// This overload lists the fixture's root folder itself.
Paths Listed(const FixtureFolder& fixture)
{
    return Listed(fixture, fixture.Path());
}

std::string Describe(const Paths& paths)
{
    // Each path is followed by a space, trailing one included. An empty listing therefore gives
    // "", and the permission test compares against "open/a.html top.html ".
    std::string text;
    for (const std::string& path : paths)
        text += path + " ";
    return text;
}

TEST(ListLogFiles, MatchesHtmlNamesIgnoringCase)
{
    // Only names that end in ".html", in any letter case, are listed. ".htm", ".html.bak",
    // "PC06html" and "notes.txt" are left out. A folder named "logs.html" is entered but not
    // listed itself, and the empty folder "empty.html" adds nothing.
    FixtureFolder fixture;
    for (const char* name : {"PC01.html", "PC02.HTML", "PC03.Html", "PC04.htm", "PC05.html.bak", "PC06html",
                             "notes.txt", "sub/PC07.hTmL"})
        fixture.WriteFile(name);
    fixture.WriteFile("logs.html/PC08.html");
    fixture.MakeFolder("empty.html");

    EXPECT_EQ(Listed(fixture),
              (Paths{"PC01.html", "PC02.HTML", "PC03.Html", "logs.html/PC08.html", "sub/PC07.hTmL"}));
}

#ifndef _WIN32
// Linux has no hidden attribute: a name that starts with "." is hidden.
TEST(ListLogFiles, SkipsHiddenFilesAndFoldersAtAnyDepth)
{
    FixtureFolder fixture;
    for (const char* name : {"seen.html", ".hidden.html", ".hidden/inside.html", "a/b/seen.html", "a/b/.x.html",
                             "a/.deep/c/inside.html", "a/b/.html"})
        fixture.WriteFile(name);

    // Every entry whose name starts with "." is skipped, even the file named just ".html", and so
    // is everything under a hidden folder at any depth.
    EXPECT_EQ(Listed(fixture), (Paths{"a/b/seen.html", "seen.html"}));
    // Only entries below the chosen folder are skipped, not the chosen folder itself.
    EXPECT_EQ(Listed(fixture, fixture.Path(".hidden")), (Paths{".hidden/inside.html"}));
}

// Windows lists no FIFOs, sockets or devices.
TEST(ListLogFiles, SkipsEntriesThatAreNeitherFilesNorFolders)
{
    FixtureFolder fixture;
    fixture.WriteFile("real.html");
    // Opening a FIFO for reading blocks until a writer comes: the scan must never open it.
    ASSERT_EQ(::mkfifo(fixture.Path("x.html").c_str(), 0644), 0);
    // This link is dangling and this next one points at itself. Neither resolves to a file, so the
    // listing must leave both out.
    fixture.MakeLink("broken.html", "missing.html");
    fixture.MakeLink("self.html", "self.html");

    EXPECT_EQ(Listed(fixture), (Paths{"real.html"}));
}
#endif

TEST(ListLogFiles, FollowsLinksToFilesAndFolders)
{
    TOVRIN_SKIP_UNDER_WINE(tovrin::test::kWineMakesNoLinks);
    FixtureFolder fixture;
    fixture.WriteFile("elsewhere/target.txt");
    fixture.WriteFile("elsewhere/in-linked-folder.html");
    fixture.MakeFolder("logs");
    // The link's own name ends in ".html", so it is listed under the link's path even though its
    // target is a ".txt" file.
    fixture.MakeLink("logs/link.html", "../elsewhere/target.txt");
    fixture.MakeLink("logs/linked", "../elsewhere");
    fixture.MakeLink("logs/dangling", "../nowhere");

    // The linked folder is entered and its log keeps the path through the link. The dangling link
    // adds nothing.
    EXPECT_EQ(Listed(fixture, fixture.Path("logs")), (Paths{"logs/link.html", "logs/linked/in-linked-folder.html"}));
}

TEST(ListLogFiles, LinkBackToAnAncestorIsNotEntered)
{
    TOVRIN_SKIP_UNDER_WINE(tovrin::test::kWineMakesNoLinks);
    FixtureFolder fixture;
    fixture.WriteFile("top.html");
    fixture.WriteFile("a/b/deep.html");
    // Three ways back up the tree: a relative link to the root, a link to the link's own folder,
    // and an absolute link to the root.
    fixture.MakeLink("a/b/to-root", "../..");
    fixture.MakeLink("a/to-self", ".");
    fixture.MakeLink("a/b/to-root-by-path", fixture.Path());

    // None of the links is entered, so each log is listed once and the listing ends.
    EXPECT_EQ(Listed(fixture), (Paths{"a/b/deep.html", "top.html"}));
}

TEST(ListLogFiles, PathsBeginWithTheFolderExactlyAsGiven)
{
    FixtureFolder fixture;
    fixture.WriteFile("logs/sub/a.html");
    const std::string logs = fixture.Path("logs");
    const std::string s(1, kPathSeparator);  // what the scan joins names with

    // The folder text is kept exactly as given at the start of each path. A trailing "/" or "//"
    // or a "." component is not normalised, and no separator is added after one that is already
    // there.
    EXPECT_EQ(ListLogFiles(logs, tovrin::test::TestWork()), Paths{logs + s + "sub" + s + "a.html"});
    EXPECT_EQ(ListLogFiles(logs + "/", tovrin::test::TestWork()), Paths{logs + "/sub" + s + "a.html"});
    EXPECT_EQ(ListLogFiles(fixture.Path() + s + "." + s + "logs", tovrin::test::TestWork()),
              Paths{fixture.Path() + s + "." + s + "logs" + s + "sub" + s + "a.html"});
    EXPECT_EQ(ListLogFiles(logs + "//", tovrin::test::TestWork()), Paths{logs + "//sub" + s + "a.html"});
}

TEST(ListLogFiles, FolderWithoutLogsGivesNone)
{
    FixtureFolder fixture;
    fixture.MakeFolder("a/b");
    fixture.WriteFile("a/readme.txt");
    // A folder with no logs gives an empty list, not an exception.
    EXPECT_EQ(ListLogFiles(fixture.Path(), tovrin::test::TestWork()), Paths{});
}

TEST(ListLogFiles, MissingOrNonFolderChosenFolderThrows)
{
    FixtureFolder fixture;
    const std::string file = fixture.WriteFile("file.html");
    // ListLogFiles throws for a missing folder and for a file, while LoadAndScanDirectory turns
    // the same cases into an error message.
    EXPECT_THROW(ListLogFiles(fixture.Path("missing"), tovrin::test::TestWork()), std::filesystem::filesystem_error);
    EXPECT_THROW(ListLogFiles(file, tovrin::test::TestWork()), std::filesystem::filesystem_error);
}

// A summary of what a listing gave, or of the error it threw, for checks in another process.
std::string ListingOrError(const FixtureFolder& fixture, const std::string& folder)
{
    // An exception becomes "threw" plus its message, so the other process can report it as text.
    try {
        return Describe(Listed(fixture, folder));
    } catch (const std::exception& e) {
        return std::string("threw ") + e.what();
    }
}

TEST(ListLogFiles, DeniedFoldersArePassedOver)
{
    FixtureFolder fixture;
    fixture.WriteFile("open/a.html");
    fixture.WriteFile("denied/b.html");
    fixture.WriteFile("denied/c/d.html");
    fixture.WriteFile("top.html");
    // With no permissions left, only a process without root is refused entry. The checks therefore
    // run in RunWithoutRoot, and an empty report means access could not be denied, so the test is
    // skipped.
    std::filesystem::permissions(fixture.Path("denied"), std::filesystem::perms::none);

    const auto report = tovrin::test::RunWithoutRoot(fixture.Path(), [&] {
        std::string failures;
        // The denied folder is skipped with everything below it, including "denied/c/d.html",
        // while the logs around it are still listed.
        if (const std::string listed = ListingOrError(fixture, fixture.Path()); listed != "open/a.html top.html ")
            failures += "with a denied sub-folder: " + listed + "\n";
        // A denied chosen folder gives an empty listing, with no exception: any text here, "threw"
        // included, is a failure.
        if (const std::string listed = ListingOrError(fixture, fixture.Path("denied")); !listed.empty())
            failures += "denied chosen folder: " + listed + "\n";
        return failures;
    });
    if (!report)
        GTEST_SKIP() << tovrin::test::kAccessCannotBeDenied;
    EXPECT_EQ(*report, "");
}

TEST(LoadAndScanDirectory, TreeHoldsTheReadableLogs)
{
    FixtureFolder fixture;
    // Only this log and the "null" dump below are read. A page with no dump, an empty dump or
    // broken JSON gets no node, and neither does the ".txt" file.
    fixture.WriteFile("site/pc1.html", tovrin::test::SummaryLogPage("Dell Inc.", " 9 ", "Windows 11", "23H2"));
    fixture.WriteFile("site/null-dump.html", tovrin::test::LogPage("null"));
    fixture.WriteFile("site/no-dump.html", "<html><body>Manufacturer: HP</body></html>");
    fixture.WriteFile("site/empty-dump.html", tovrin::test::LogPage(""));
    fixture.WriteFile("site/bad-json.html", tovrin::test::LogPage("{\"Overview\": [}"));
    fixture.WriteFile("broken-only/bad.html", tovrin::test::LogPage("{"));
    fixture.WriteFile("site/pc1.txt", tovrin::test::SummaryLogPage("Acer", "3", "Windows 10", "22H2"));

    const tovrin::Result<FileNodeList> result = LoadAndScanDirectory(fixture.Path(), tovrin::test::EnglishCulture(), tovrin::test::TestWork());

    ASSERT_TRUE(result.Ok()) << result.Error().Message;
    const FileNodeList& roots = result.Value();
    // One root: "broken-only" holds no readable log and so gives no folder node.
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->Name, "site");
    // TotalFiles is 2: pc1.html and null-dump.html.
    EXPECT_EQ(roots[0]->TotalFiles, 2);
    const auto pc1 = tovrin::FindNodeByPathRecursive(tovrin::NodeSequence::Of(std::make_shared<FileNodeList>(roots)),
                                                     fixture.Path("site/pc1.html"));
    ASSERT_TRUE(pc1);
    EXPECT_EQ(pc1->Manufacturer, "Dell Inc.");
    // The chassis comes out as a name, not as the page's raw " 9 ".
    EXPECT_EQ(pc1->Chassis, "Laptop");
    EXPECT_EQ(pc1->Os, "Windows 11");
    EXPECT_EQ(pc1->OsVersion, "23H2");
    const auto nullDump = tovrin::FindNodeByPathRecursive(
        tovrin::NodeSequence::Of(std::make_shared<FileNodeList>(roots)), fixture.Path("site/null-dump.html"));
    ASSERT_TRUE(nullDump);
    // A "null" dump leaves manufacturer, OS and OS version empty as optionals, but the chassis is
    // the empty string.
    EXPECT_EQ(nullDump->Manufacturer, std::nullopt);
    EXPECT_EQ(nullDump->Chassis, "");
    EXPECT_EQ(nullDump->Os, std::nullopt);
    EXPECT_EQ(nullDump->OsVersion, std::nullopt);
}

TEST(LoadAndScanDirectory, FolderWithoutLogsGivesAnEmptyTree)
{
    FixtureFolder fixture;
    fixture.WriteFile("a/readme.txt");
    const tovrin::Result<FileNodeList> result = LoadAndScanDirectory(fixture.Path(), tovrin::test::EnglishCulture(), tovrin::test::TestWork());
    ASSERT_TRUE(result.Ok());
    // A folder without logs is a success with no roots, not an error.
    EXPECT_TRUE(result.Value().empty());
}

TEST(LoadAndScanDirectory, MissingOrNonFolderChoiceFailsWithAMessage)
{
    FixtureFolder fixture;
    const std::string missing = fixture.Path("gone");
    const std::string file = fixture.WriteFile("file.html", tovrin::test::LogPage("null"));

    const tovrin::Result<FileNodeList> gone = LoadAndScanDirectory(missing, tovrin::test::EnglishCulture(), tovrin::test::TestWork());
    ASSERT_FALSE(gone.Ok());
    // The message quotes the path as given, with a different wording for a missing path and for a
    // file.
    EXPECT_EQ(gone.Error().Message, "The folder \"" + missing + "\" does not exist.");

    const tovrin::Result<FileNodeList> notFolder = LoadAndScanDirectory(file, tovrin::test::EnglishCulture(), tovrin::test::TestWork());
    ASSERT_FALSE(notFolder.Ok());
    EXPECT_EQ(notFolder.Error().Message, "\"" + file + "\" is not a folder.");

    // A name that is not UTF-8 is named as text.
    const tovrin::Result<FileNodeList> goneLatin1 = LoadAndScanDirectory(fixture.Path("caf\xE9"), tovrin::test::EnglishCulture(), tovrin::test::TestWork());
    ASSERT_FALSE(goneLatin1.Ok());
    EXPECT_EQ(goneLatin1.Error().Message,
              "The folder \"" + fixture.Path() + kPathSeparator + "caf\uFFFD\" does not exist.");
}

#ifndef _WIN32
// Names keep the file system's bytes, whether UTF-8 or not: two logs whose names differ only in
// bytes that are not UTF-8 are two logs, each read from its own file.
TEST(LoadAndScanDirectory, NamesThatAreNotUtf8KeepTheirBytes)
{
    FixtureFolder fixture;
    // Both names are invalid UTF-8 and differ only in their last byte. A conversion that replaced
    // bad bytes would make the two names equal.
    fixture.WriteFile("caf\xE9/pc\xFE.html", tovrin::test::SummaryLogPage("Dell", "3", "Windows 11", "23H2"));
    fixture.WriteFile("caf\xE9/pc\xFF.html", tovrin::test::SummaryLogPage("HP", "9", "Windows 10", "22H2"));

    const tovrin::Result<FileNodeList> result = LoadAndScanDirectory(fixture.Path(), tovrin::test::EnglishCulture(), tovrin::test::TestWork());

    ASSERT_TRUE(result.Ok()) << result.Error().Message;
    const FileNodeList& roots = result.Value();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->Name, "caf\xE9");
    EXPECT_EQ(roots[0]->TotalFiles, 2);
    const auto tree = tovrin::NodeSequence::Of(std::make_shared<FileNodeList>(roots));
    const struct {
        std::string name, manufacturer;
    } logs[] = {{"pc\xFE.html", "Dell"}, {"pc\xFF.html", "HP"}};
    for (const auto& log : logs) {
        // Each node is found by its original bytes and carries its own file's manufacturer, so the
        // two files were not merged into one node.
        const auto node = tovrin::FindNodeByPathRecursive(tree, fixture.Path("caf\xE9/" + log.name));
        ASSERT_TRUE(node) << log.manufacturer;
        EXPECT_EQ(node->Name, log.name);
        EXPECT_EQ(node->Manufacturer, log.manufacturer);
    }
}

#endif

// Names that are not ASCII reach the tree as UTF-8 (on Windows from the system's UTF-16), and the
// tree's paths open the files again: the log was read.
TEST(LoadAndScanDirectory, NonAsciiNamesReachTheTreeAsUtf8)
{
    FixtureFolder fixture;
    const std::string log = fixture.WriteFile("Düsseldorf-東京/PC-Ünïcödé-\U0001F600.html",
                                              tovrin::test::SummaryLogPage("Dell", "3", "Windows 11", "23H2"));

    const tovrin::Result<FileNodeList> result = LoadAndScanDirectory(fixture.Path(), tovrin::test::EnglishCulture(), tovrin::test::TestWork());

    ASSERT_TRUE(result.Ok()) << result.Error().Message;
    const FileNodeList& roots = result.Value();
    ASSERT_EQ(roots.size(), 1u);
    // The folder and file names come back as the same UTF-8 bytes the test wrote, including a
    // character outside the BMP.
    EXPECT_EQ(roots[0]->Name, "Düsseldorf-東京");
    ASSERT_EQ(roots[0]->Children.size(), 1u);
    const tovrin::FileNode& node = *roots[0]->Children[0];
    EXPECT_EQ(node.Name, "PC-Ünïcödé-\U0001F600.html");
    EXPECT_EQ(node.FullPath, fixture.Path() + kPathSeparator + "Düsseldorf-東京" + kPathSeparator + "PC-Ünïcödé-\U0001F600.html");
    // FullPath equals the path WriteFile returned, so the tree's path names the same file.
    EXPECT_EQ(node.FullPath, log);
    EXPECT_EQ(node.Manufacturer, "Dell");
}

TEST(LoadAndScanDirectory, UnreadableLogsAndDeniedFoldersAreLeftOut)
{
    FixtureFolder fixture;
    fixture.WriteFile("open/a.html", tovrin::test::LogPage("null"));
    fixture.WriteFile("open/unreadable.html", tovrin::test::LogPage("null"));
    fixture.WriteFile("denied/b.html", tovrin::test::LogPage("null"));
    // One log is unreadable and one folder is denied; the scan must leave out both, without
    // failing.
    std::filesystem::permissions(fixture.Path("open/unreadable.html"), std::filesystem::perms::none);
    std::filesystem::permissions(fixture.Path("denied"), std::filesystem::perms::none);

    const auto report = tovrin::test::RunWithoutRoot(fixture.Path(), [&] {
        std::string failures;
        const auto culture = tovrin::test::EnglishCulture();
        const tovrin::Result<FileNodeList> whole = LoadAndScanDirectory(fixture.Path(), culture, tovrin::test::TestWork());
        const FileNodeList* roots = whole.Ok() ? &whole.Value() : nullptr;
        // Only "open" remains, with one file, and that file is a.html: the unreadable log got no
        // node.
        if (roots == nullptr || roots->size() != 1 || (*roots)[0]->Name != "open"
            || tovrin::CountFilesRecursive(*roots) != 1 || (*roots)[0]->Children[0]->Name != "a.html")
            failures += "the scan with a denied folder and an unreadable log is wrong\n";
        const tovrin::Result<FileNodeList> denied = LoadAndScanDirectory(fixture.Path("denied"), culture, tovrin::test::TestWork());
        const FileNodeList* none = denied.Ok() ? &denied.Value() : nullptr;
        // A denied chosen folder gives an Ok result with an empty tree, not an error.
        if (none == nullptr || !none->empty())
            failures += "a denied chosen folder does not give an empty tree\n";
        return failures;
    });
    if (!report)
        GTEST_SKIP() << tovrin::test::kAccessCannotBeDenied;
    EXPECT_EQ(*report, "");
}

TEST(LoadAndScanDirectory, ScansRunningTogetherShareNothing)
{
    FixtureFolder fixture;
    // Twenty "null" logs are spread over folders "0", "1" and "2" by i % 3.
    for (int i = 0; i < 20; ++i) {
        // Appended piece by piece: "literal" + std::string trips a false -Wrestrict of GCC 12.
        std::string name = std::to_string(i % 3);
        name.append("/pc").append(std::to_string(i)).append(".html");
        fixture.WriteFile(name, tovrin::test::LogPage("null"));
    }
    const auto culture = tovrin::test::EnglishCulture();

    // Two scans of the same folder run at once and share one culture object.
    auto first = std::async(std::launch::async, [&] { return LoadAndScanDirectory(fixture.Path(), culture, tovrin::test::TestWork()); });
    auto second = std::async(std::launch::async, [&] { return LoadAndScanDirectory(fixture.Path(), culture, tovrin::test::TestWork()); });
    const tovrin::Result<FileNodeList> a = first.get();
    const tovrin::Result<FileNodeList> b = second.get();

    ASSERT_TRUE(a.Ok() && b.Ok());
    const FileNodeList& treeA = a.Value();
    const FileNodeList& treeB = b.Value();
    EXPECT_EQ(tovrin::CountFilesRecursive(treeA), 20);
    EXPECT_EQ(tovrin::CountFilesRecursive(treeB), 20);
    ASSERT_EQ(treeA.size(), treeB.size());
    for (std::size_t i = 0; i < treeA.size(); ++i)
        EXPECT_NE(treeA[i], treeB[i]);
}

#ifdef _WIN32
// Windows keeps the hidden and the system attribute with each entry: a log or a folder with either
// is skipped, and nothing inside such a folder is scanned, at any depth. Other attributes do not
// matter, and the chosen folder itself is scanned whatever its own.
TEST(ListLogFiles, SkipsHiddenAndSystemFilesAndFoldersAtAnyDepth)
{
    FixtureFolder fixture;
    for (const char* name : {"seen.html", "hidden.html", "system.html", "both.html", "archived.html",
                             "hidden/inside.html", "system/inside.html", "a/b/seen.html", "a/b/hidden.html",
                             "a/hidden/c/inside.html"})
        fixture.WriteFile(name);
    // The hidden or system attribute, alone or together, marks an entry as skipped; the archive
    // attribute does not.
    const struct {
        const char* name;
        DWORD attributes;
    } marked[] = {
        {"hidden.html", FILE_ATTRIBUTE_HIDDEN},
        {"system.html", FILE_ATTRIBUTE_SYSTEM},
        {"both.html", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
        {"archived.html", FILE_ATTRIBUTE_ARCHIVE},
        {"hidden", FILE_ATTRIBUTE_HIDDEN},
        {"system", FILE_ATTRIBUTE_SYSTEM},
        {"a/b/hidden.html", FILE_ATTRIBUTE_HIDDEN},
        {"a/hidden", FILE_ATTRIBUTE_HIDDEN},
    };
    for (const auto& entry : marked)
        fixture.SetAttributes(entry.name, entry.attributes);

    // "archived.html" is listed, and nothing below "hidden" or "a/hidden" is listed at any depth.
    EXPECT_EQ(Listed(fixture), (Paths{"a/b/seen.html", "archived.html", "seen.html"}));
    // A hidden or system folder is still scanned when it is the chosen folder itself.
    EXPECT_EQ(Listed(fixture, fixture.Path("hidden")), (Paths{"hidden/inside.html"}));
    EXPECT_EQ(Listed(fixture, fixture.Path("system")), (Paths{"system/inside.html"}));
}

// Windows tells hidden entries by their attribute alone: a name that starts with "." is scanned.
TEST(ListLogFiles, NamesStartingWithADotAreNotHidden)
{
    TOVRIN_SKIP_UNDER_WINE(tovrin::test::kWineHidesDotNames);
    FixtureFolder fixture;
    fixture.WriteFile(".dot.html");
    fixture.WriteFile(".dot/inside.html");
    // Both the file and the folder whose names start with "." are listed, along with the folder's
    // contents.
    EXPECT_EQ(Listed(fixture), (Paths{".dot.html", ".dot/inside.html"}));
}

// The scan reads with read and write sharing: a log that another program holds open for writing is
// read while that program shares reading, and gets no entry when it does not.
TEST(LoadAndScanDirectory, LogsAnotherProgramHoldsOpenAreReadAsItsSharingAllows)
{
    using tovrin::test::HeldOpenFile;
    FixtureFolder fixture;
    const std::string shared = fixture.WriteFile("site/shared.html", tovrin::test::SummaryLogPage("Dell", "3", "Windows 11", "23H2"));
    const std::string unshared = fixture.WriteFile("site/unshared.html", tovrin::test::SummaryLogPage("HP", "9", "Windows 10", "22H2"));
    // One file is held open sharing reading and writing, the other sharing nothing; both stay open
    // until the test ends.
    const HeldOpenFile heldShared(shared, HeldOpenFile::Sharing::ReadWrite);
    const HeldOpenFile heldUnshared(unshared, HeldOpenFile::Sharing::None);

    const tovrin::Result<FileNodeList> result = LoadAndScanDirectory(fixture.Path(), tovrin::test::EnglishCulture(), tovrin::test::TestWork());

    ASSERT_TRUE(result.Ok()) << result.Error().Message;
    const auto tree = tovrin::NodeSequence::Of(std::make_shared<FileNodeList>(result.Value()));
    const auto read = tovrin::FindNodeByPathRecursive(tree, shared);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Manufacturer, "Dell");
    // The file opened with no sharing gets no node, and the scan still succeeds with one file.
    EXPECT_FALSE(tovrin::FindNodeByPathRecursive(tree, unshared));
    EXPECT_EQ(tovrin::CountFilesRecursive(result.Value()), 1);
}

// A name that is not valid UTF-16 (a surrogate without its other half) keeps its WTF-8 form in the
// tree, which opens the file again.
TEST(LoadAndScanDirectory, NamesThatAreNotValidUtf16KeepTheirWtf8)
{
    TOVRIN_SKIP_UNDER_WINE(tovrin::test::kWineNamesOnlyValidUtf16);
    FixtureFolder fixture;
    const std::string loneSurrogate = "\xED\xA0\x80";  // U+D800 alone
    const std::string log = fixture.WriteFile("pc" + loneSurrogate + ".html", tovrin::test::SummaryLogPage("Dell", "3", "Windows 11", "23H2"));

    const tovrin::Result<FileNodeList> result = LoadAndScanDirectory(fixture.Path(), tovrin::test::EnglishCulture(), tovrin::test::TestWork());

    ASSERT_TRUE(result.Ok()) << result.Error().Message;
    ASSERT_EQ(result.Value().size(), 1u);
    // The log sits directly in the chosen folder, so it is the tree's only root, with its WTF-8
    // name unchanged.
    EXPECT_EQ(result.Value()[0]->Name, "pc" + loneSurrogate + ".html");
    // FullPath equals the path WriteFile returned, so the file can be opened again from the tree.
    EXPECT_EQ(result.Value()[0]->FullPath, log);
    EXPECT_EQ(result.Value()[0]->Manufacturer, "Dell");
}
#endif

}  // namespace
