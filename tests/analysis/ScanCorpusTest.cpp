// A scan of a generated corpus that mixes valid logs with broken and odd ones: the tree holds
// exactly the logs with a readable dump, each with the values the generator wrote.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "LogCorpusGenerator.h"
#include "TestCultures.h"
#include "TestWork.h"
#include "analysis/FixtureFolder.h"
#include "analysis/scan/LoadAndScanDirectory.h"
#include "analysis/tree/TreeOperations.h"
#include "logreading/TransformValue.h"

namespace {

using tovrin::FileNode;
using tovrin::FileNodeList;
using tovrin::corpus::LogKind;

struct Values {
    std::optional<std::string> manufacturer;
    std::string chassis;
    std::optional<std::string> os;
    std::optional<std::string> osVersion;

    bool operator==(const Values&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Values& v)
{
    return out << v.manufacturer.value_or("(absent)") << " | " << v.chassis << " | " << v.os.value_or("(absent)")
               << " | " << v.osVersion.value_or("(absent)");
}

// Whether a log of this kind is in the tree. Its dump must read, and a null section or property
// the generator puts after the computer and OS sections, after all four values were found.
bool IsInTree(LogKind kind)
{
    switch (kind) {
    case LogKind::Valid:
    case LogKind::JsonNull:
    case LogKind::NullSection:
    case LogKind::NullProperty:
    case LogKind::Utf16LeBom:
    case LogKind::Utf8Bom:
    case LogKind::InvalidUtf8Byte:
    case LogKind::UpperCaseExtension:
    case LogKind::ChassisBlanks:
        return true;
    default:
        // No dump, bad JSON of any sort (a number where text belongs included), ignored files.
        return false;
    }
}

void CollectFileNodes(const FileNodeList& nodes, std::map<std::string, const FileNode*>& files,
                      int& misordered)
{
    bool seenFile = false;
    for (const auto& node : nodes) {
        if (node->IsFile()) {
            seenFile = true;
            files[*node->FullPath] = node.get();
        } else {
            misordered += seenFile ? 1 : 0;
            EXPECT_EQ(node->TotalFiles, tovrin::CountFilesRecursive(node->Children)) << node->Name;
            CollectFileNodes(node->Children, files, misordered);
        }
    }
}

TEST(ScanCorpus, TreeHoldsExactlyTheReadableLogsWithTheirValues)
{
    tovrin::test::FixtureFolder fixture;
    tovrin::corpus::CorpusOptions options;
    options.count = 600;
    options.seed = 7;
    options.sizeKb = 12;
    options.brokenFraction = 0.6;
    const auto manifest = tovrin::corpus::GenerateCorpus(fixture.Path(), options);
    const tovrin::Culture culture = tovrin::test::EnglishCulture();

    std::map<std::string, Values> expected;
    std::set<LogKind> kindsSeen;
    for (const auto& entry : manifest.Entries()) {
        kindsSeen.insert(entry.kind);
        if (!IsInTree(entry.kind))
            continue;
        Values values;
        if (entry.kind != LogKind::JsonNull)
            values = {entry.manufacturer,
                      tovrin::TransformValue(std::optional<std::string>("Chassis"),
                                             std::optional<std::string>(entry.chassis), culture),
                      entry.os, entry.osVersion};
        expected[fixture.Path(entry.relativePath)] = values;
    }
    ASSERT_EQ(kindsSeen.size(), 1 + tovrin::corpus::OddLogKinds().size()) << "the corpus lacks some kinds";

    const tovrin::Result<FileNodeList> result = tovrin::LoadAndScanDirectory(fixture.Path(), culture, tovrin::test::TestWork());
    ASSERT_TRUE(result.Ok()) << result.Error().Message;
    std::map<std::string, const FileNode*> files;
    int misordered = 0;
    CollectFileNodes(result.Value(), files, misordered);

    EXPECT_EQ(misordered, 0) << "a folder node after a file node";
    std::map<std::string, Values> found;
    for (const auto& [path, node] : files)
        found[path] = {node->Manufacturer, node->Chassis.value_or("(absent)"), node->Os, node->OsVersion};
    EXPECT_EQ(found.size(), expected.size());
    for (const auto& [path, values] : expected) {
        const auto it = found.find(path);
        if (it == found.end())
            ADD_FAILURE() << "missing from the tree: " << path;
        else
            EXPECT_EQ(it->second, values) << path;
    }
    for (const auto& [path, values] : found)
        EXPECT_TRUE(expected.contains(path)) << "in the tree but not readable: " << path;
}

}  // namespace
