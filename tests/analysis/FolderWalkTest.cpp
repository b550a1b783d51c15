/*
 * Checks that the scan's file listing (ListLogFiles) and the tree built from it (BuildTree) agree
 * on which log files lie below a chosen folder, including when symbolic links form diamonds or
 * loops, or point back up, into the folder or outside it. WalkBoth runs both over one folder and
 * returns their paths relative to it, so each test can compare the two with each other and with an
 * expected list. RealFiles and ListedBefore resolve links and read the file system's own listing
 * order, so the expectations hold whatever order a platform lists entries in. The last two tests
 * cover a sub-folder deleted mid-walk and a scan stopped while files are being read. Tests that
 * make links skip under Wine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TestCultures.h"
#include "TestWork.h"
#include "Wine.h"
#include "analysis/FixtureFolder.h"
#include "analysis/LogPage.h"
#include "analysis/scan/BuildTree.h"
#include "analysis/scan/LoadAndScanDirectory.h"
#include "analysis/scan/internal/ListLogFiles.h"
#include "analysis/tree/TreeFilter.h"

namespace {

using tovrin::BuildTree;
using tovrin::FileNodeList;
using tovrin::ListLogFiles;
using tovrin::test::FixtureFolder;
using tovrin::test::TestWork;
using Paths = std::vector<std::string>;

// What the scan's listing and the tree's walk give for a folder, as paths below it.
struct Walked {
    // Paths from ListLogFiles, in the order it returned them, relative to the chosen folder.
    Paths listed;
    // Paths that CollectFiles gathers from the built tree, relative to the chosen folder in the
    // same way.
    Paths tree;
};

// Gives every listed path the same summary and builds the tree from those summaries, so the tree
// is built over exactly the files the listing found.
Walked WalkBoth(const std::string& chosen)
{
    Walked walked;
    tovrin::SummaryLookup summaries;
    for (const std::string& path : ListLogFiles(chosen, TestWork())) {
        summaries[path] = tovrin::FileSummary{"Maker", "Laptop", "OS", "1"};
        // Cutting chosen.size() + 1 characters drops the chosen folder and one separator: with
        // chosen "/f/chosen", "/f/chosen/real/sub/in.html" becomes "real/sub/in.html". Every
        // listed path must therefore start with the chosen folder and a separator.
        walked.listed.push_back(tovrin::test::Slashed(path.substr(chosen.size() + 1)));
    }
    Paths tree;
    tovrin::CollectFiles(BuildTree(chosen, summaries, TestWork()), tree);
    for (const std::string& path : tree)
        walked.tree.push_back(tovrin::test::Slashed(path.substr(chosen.size() + 1)));
    return walked;
}

// Takes its argument by value and returns it sorted, for comparisons where only the set of paths
// matters and not the walk order.
Paths Sorted(Paths paths)
{
    std::ranges::sort(paths);
    return paths;
}

// The real files behind the listed paths, each as often as it was listed.
std::multiset<std::string> RealFiles(const std::string& chosen, const Paths& listed)
{
    std::multiset<std::string> real;
    // canonical resolves every link, so two listed paths that reach one file through different
    // links give the same string; the multiset keeps both, which makes a file listed twice show up
    // as a mismatch.
    for (const std::string& path : listed)
        real.insert(std::filesystem::canonical(chosen + "/" + path).string());
    return real;
}

// Whether first comes before second in the folder's listing (the file system's own order).
bool ListedBefore(const std::string& folder, const std::string& first, const std::string& second)
{
    // Returns at the first of the two names the iteration meets; directory_iterator order is
    // whatever the file system gives.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() == first)
            return true;
        if (entry.path().filename() == second)
            return false;
    }
    ADD_FAILURE() << "neither is listed";
    return false;
}

TEST(FolderWalk, ADiamondOfLinksShowsEachFolderOnce)
{
    TOVRIN_SKIP_UNDER_WINE(tovrin::test::kWineMakesNoLinks);
    // Two links to the next level on each of 20 levels: a walk that followed every path would
    // list about a million folders.
    FixtureFolder fixture;
    // Each folder links to the next level twice, so the number of link paths doubles per level
    // (2^20 at the last level), while only 21 real files exist, one per level.
    constexpr int kLevels = 20;
    std::multiset<std::string> expected;
    for (int level = 0; level <= kLevels; ++level) {
        const std::string folder = "out/level" + std::to_string(level);
        expected.insert(std::filesystem::path(fixture.WriteFile(folder + "/pc.html")).string());
        if (level < kLevels) {
            fixture.MakeLink(folder + "/a", "../level" + std::to_string(level + 1));
            fixture.MakeLink(folder + "/b", "../level" + std::to_string(level + 1));
        }
    }
    // The chosen folder holds nothing but a link to level0, so every file it reaches lies outside
    // it.
    fixture.MakeLink("chosen/start", "../out/level0");
    const std::string chosen = fixture.Path("chosen");

    const Walked walked = WalkBoth(chosen);
    EXPECT_EQ(RealFiles(chosen, walked.listed), expected);
    // Sorting both sides because the listing and the tree may order the same files differently.
    EXPECT_EQ(Sorted(walked.listed), Sorted(walked.tree));
    // The same choice every time, whatever the threads did.
    for (int again = 0; again < 3; ++again)
        EXPECT_EQ(WalkBoth(chosen).tree, walked.tree);
}

TEST(FolderWalk, LinksBackUpToOrIntoTheChosenFolderAreNotEntered)
{
    TOVRIN_SKIP_UNDER_WINE(tovrin::test::kWineMakesNoLinks);
    FixtureFolder fixture;
    // The only real file in the chosen folder, so it must be the only path in both results.
    fixture.WriteFile("chosen/real/sub/in.html");
    fixture.WriteFile("beside.html");
    fixture.MakeLink("chosen/real/up", "../..");         // contains the chosen folder
    fixture.MakeLink("chosen/self", ".");                // the chosen folder
    fixture.MakeLink("chosen/into", "real/sub");         // inside it: shown under the real path
    fixture.MakeLink("chosen/real/sub/loop", "../../real");
    fixture.MakeLink("chosen/by-path", fixture.Path("chosen/real"));

    const Walked walked = WalkBoth(fixture.Path("chosen"));
    // All five links are passed over: "into" and "by-path" lead to folders already walked under
    // their real path, and the others lead to the chosen folder or above it.
    EXPECT_EQ(walked.listed, Paths{"real/sub/in.html"});
    EXPECT_EQ(walked.tree, Paths{"real/sub/in.html"});
}

TEST(FolderWalk, TwoLinksToOneOutsideFolderShowItOnceUnderTheFirst)
{
    TOVRIN_SKIP_UNDER_WINE(tovrin::test::kWineMakesNoLinks);
    FixtureFolder fixture;
    fixture.WriteFile("out/o/pc.html");
    fixture.MakeLink("chosen/x/link", "../../out/o");
    fixture.MakeLink("chosen/y/link", "../../out/o");
    const std::string chosen = fixture.Path("chosen");

    const Walked walked = WalkBoth(chosen);
    // Both links lead to one folder, and which one is shown depends on the file system's listing
    // order, so the expectation follows that order.
    const std::string first = ListedBefore(chosen, "x", "y") ? "x" : "y";
    EXPECT_EQ(walked.listed, Paths{first + "/link/pc.html"});
    EXPECT_EQ(walked.tree, walked.listed);
}

TEST(FolderWalk, ALinkToAFolderAlreadyWalkedBelowAnOutsideTargetIsPassedOver)
{
    TOVRIN_SKIP_UNDER_WINE(tovrin::test::kWineMakesNoLinks);
    FixtureFolder fixture;
    fixture.WriteFile("out/o/top.html");
    fixture.WriteFile("out/o/sub/deep.html");
    fixture.MakeLink("chosen/x/whole", "../../out/o");
    fixture.MakeLink("chosen/y/part", "../../out/o/sub");
    const std::string chosen = fixture.Path("chosen");

    const Walked walked = WalkBoth(chosen);
    // Whichever link comes first shows its folder; the other shows only what was not walked yet.
    const Paths expected = ListedBefore(chosen, "x", "y") ? Paths{"x/whole/sub/deep.html", "x/whole/top.html"}
                                                          : Paths{"x/whole/top.html", "y/part/deep.html"};
    // If x comes first, all of out/o is walked through x/whole and y/part leads to an already
    // walked folder. If y comes first, sub is walked through y/part and x/whole then shows only
    // top.html.
    EXPECT_EQ(Sorted(walked.listed), expected);
    EXPECT_EQ(Sorted(walked.tree), expected);
}

TEST(FolderWalk, ASubFolderRemovedDuringTheWalkIsPassedOver)
{
    FixtureFolder fixture;
    fixture.WriteFile("kept/a.html");
    fixture.WriteFile("gone/b.html");
    const std::string gone = fixture.Path("gone");
    tovrin::WorkContext work = TestWork();
    // When the hook is handed the gone folder's path it deletes that folder, so the walk meets a
    // folder that no longer exists.
    work.beforeEach = [&](std::string_view path) {
        if (path == gone)
            std::filesystem::remove_all(gone);
    };

    // The vanished folder adds nothing and does not make the listing fail.
    EXPECT_EQ(ListLogFiles(fixture.Path(), work), Paths{fixture.Path("kept/a.html")});
}

TEST(LoadAndScanDirectory, AStoppedScanReadsNoFurtherFile)
{
    FixtureFolder fixture;
    for (int i = 0; i < 12; ++i)
        fixture.WriteFile("logs/pc" + std::to_string(i) + ".html", tovrin::test::LogPage("null"));
    tovrin::ThreadPool pool(2);
    std::stop_source stop;
    std::promise<void> release;
    const std::shared_future<void> gate = release.get_future().share();
    std::atomic<int> started{0};
    // Every .html path is counted and then held at the gate, so the test knows how many files have
    // started being read and keeps them in progress.
    const tovrin::WorkContext work{pool, stop.get_token(), [&](std::string_view path) {
                                       if (path.ends_with(".html")) {
                                           ++started;
                                           gate.wait();
                                       }
                                   }};

    auto scan = std::async(std::launch::async, [&] {
        return tovrin::LoadAndScanDirectory(fixture.Path(), tovrin::test::EnglishCulture(), work);
    });
    // The caller and the pool's two workers... of which the loop asks for one: two files in progress.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Waits at most 60 seconds for two files to be held at the gate.
    while (started < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(started.load(), 2);
    // The stop is requested before the gate opens, so the two held reads finish inside an already
    // stopped scan.
    stop.request_stop();
    release.set_value();

    EXPECT_TRUE(scan.get().WasStopped());
    // Still two: no file was started after the stop.
    EXPECT_EQ(started.load(), 2);
}

}  // namespace
