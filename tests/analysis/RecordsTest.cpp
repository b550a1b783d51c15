/*
 * Checks the defaults of FileNode and ChartItem, FileNode's rule for telling a file from a folder,
 * and which assignments raise PropertyChanged. NotificationLog subscribes to a sender and records
 * each notified name, so a test can compare the sequence of notifications with what it expects.
 * Further tests check that a Subscribe token stops notifications once passed to Unsubscribe, also
 * when many threads subscribe and unsubscribe at once, and that ChartItem listeners already see
 * the new value.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "analysis/charts/ChartItem.h"
#include "analysis/tree/FileNode.h"

using tovrin::ChartItem;
using tovrin::FileNode;

namespace {

// Records every notification of one sender.
template <typename Sender>
struct NotificationLog {
    // The listener captures this, so the log must stay where it was built and outlive every
    // notification the sender raises.
    explicit NotificationLog(Sender& sender)
    {
        sender.PropertyChanged.Subscribe([this, &sender](Sender& from, std::string_view name) {
            // The sender must pass itself as the first argument.
            EXPECT_EQ(&from, &sender);
            names.emplace_back(name);
        });
    }
    std::vector<std::string> names;
};

using Names = std::vector<std::string>;

}  // namespace

TEST(FileNode, NewNodeIsAnEmptyClosedFolder)
{
    const FileNode node;
    EXPECT_EQ(node.Name, "");
    EXPECT_EQ(node.FullPath, std::nullopt);
    EXPECT_TRUE(node.Children.empty());
    EXPECT_EQ(node.Manufacturer, std::nullopt);
    EXPECT_EQ(node.Chassis, std::nullopt);
    EXPECT_EQ(node.Os, std::nullopt);
    EXPECT_EQ(node.OsVersion, std::nullopt);
    EXPECT_EQ(node.TotalFiles, 0);
    EXPECT_FALSE(node.IsExpanded());
    EXPECT_FALSE(node.IsFile());
    EXPECT_TRUE(node.IsFolder());
}

// A node is a file only when FullPath holds a non-empty path and it has no children; IsFolder is
// always the opposite.
TEST(FileNode, IsAFileOnlyWithAPathAndNoChildren)
{
    struct Case {
        const char* name;
        std::optional<std::string> path;
        bool hasChild;
        bool isFile;
    };
    const Case cases[] = {
        {"path, no children", "/logs/a.html", false, true},
        {"path and a child", "/logs/a.html", true, false},
        {"empty path", "", false, false},
        {"no path", std::nullopt, false, false},
        {"no path, a child", std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        FileNode node;
        node.FullPath = c.path;
        if (c.hasChild)
            node.Children.push_back(std::make_shared<FileNode>());
        EXPECT_EQ(node.IsFile(), c.isFile) << c.name;
        EXPECT_EQ(node.IsFolder(), !c.isFile) << c.name;
    }
}

// Plain field assignments raise nothing. SetIsExpanded notifies on every call, even when the value
// does not change, so three calls give three names.
TEST(FileNode, EveryIsExpandedAssignmentNotifiesAndNothingElseDoes)
{
    FileNode node;
    NotificationLog log(node);
    node.Name = "logs";
    node.TotalFiles = 3;
    EXPECT_TRUE(log.names.empty());

    node.SetIsExpanded(false);  // unchanged
    node.SetIsExpanded(true);
    node.SetIsExpanded(true);   // unchanged
    EXPECT_TRUE(node.IsExpanded());
    EXPECT_EQ(log.names, (Names{"IsExpanded", "IsExpanded", "IsExpanded"}));
}

TEST(FileNode, NotifiesNothingWithoutListenersAndStopsAfterUnsubscribe)
{
    FileNode node;
    node.SetIsExpanded(true);  // nobody listens: nothing to do, nothing fails
    int calls = 0;
    // Only SetIsExpanded(false) runs between Subscribe and Unsubscribe, so exactly one call is
    // counted.
    const auto token = node.PropertyChanged.Subscribe([&](FileNode&, std::string_view) { ++calls; });
    node.SetIsExpanded(false);
    node.PropertyChanged.Unsubscribe(token);
    node.SetIsExpanded(true);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(node.IsExpanded());
}

TEST(FileNode, ListenersMaySubscribeAndUnsubscribeFromManyThreadsAtOnce)
{
    constexpr int kThreads = 8;
    constexpr int kPerThread = 200;
    FileNode node;
    std::atomic<int> calls{0};
    std::vector<std::vector<std::uint64_t>> tokens(kThreads);

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each thread appends only to its own tokens[t], so the token lists themselves need no
        // locking.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
                tokens[t].push_back(node.PropertyChanged.Subscribe([&](FileNode&, std::string_view name) {
                    EXPECT_EQ(name, "IsExpanded");
                    ++calls;
                }));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    node.SetIsExpanded(true);
    EXPECT_EQ(calls, kThreads * kPerThread);  // no subscription was lost to a concurrent one

    threads.clear();
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (const std::uint64_t token : tokens[t])
                node.PropertyChanged.Unsubscribe(token);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // After every token has been unsubscribed, no listener is left to count.
    calls = 0;
    node.SetIsExpanded(true);
    EXPECT_EQ(calls, 0);
}

TEST(ChartItem, StartsEmpty)
{
    const ChartItem item;
    EXPECT_EQ(item.Key(), "");
    EXPECT_EQ(item.Value(), 0);
    EXPECT_EQ(item.Percentage(), 0.0);
}

// Each setter stores its value first and then notifies with its name, also when the value is
// unchanged. std::to_string prints six decimals, hence "37.500000".
TEST(ChartItem, EverySetterNotifiesItsNameAfterStoringAlsoForTheSameValue)
{
    ChartItem item;
    Names seen;
    item.PropertyChanged.Subscribe([&](ChartItem& from, std::string_view name) {
        // The new value is visible to the listener.
        if (name == "Key")
            seen.push_back("Key=" + from.Key());
        else if (name == "Value")
            seen.push_back("Value=" + std::to_string(from.Value()));
        else
            seen.push_back(std::string(name) + "=" + std::to_string(from.Percentage()));
    });
    item.SetKey("Desktop");
    item.SetKey("Desktop");
    // Setting the initial 0 still notifies.
    item.SetValue(0);  // the initial value
    item.SetValue(3);
    item.SetValue(3);
    item.SetPercentage(0);
    item.SetPercentage(37.5);
    EXPECT_EQ(seen, (Names{"Key=Desktop", "Key=Desktop", "Value=0", "Value=3", "Value=3", "Percentage=0.000000",
                           "Percentage=37.500000"}));
}
