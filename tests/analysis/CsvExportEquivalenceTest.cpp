// The export reads its logs in parallel, merges them in tree order and writes its rows in batches
// made in parallel; this checks its file against the export done one log after another, on a
// generated folder with broken logs of every kind.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "CsvExportTestNodes.h"
#include "ExportedCsvText.h"
#include "FixtureFolder.h"
#include "LogCorpusGenerator.h"
#include "TestCultures.h"
#include "analysis/export/CollectExportFiles.h"
#include "analysis/export/EscapeCsv.h"
#include "analysis/export/ProgramDisplayName.h"
#include "analysis/export/internal/FormatExportTime.h"
#include "analysis/tree/TreeFilter.h"
#include "logreading/ReadLogData.h"
#include "logreading/TransformValue.h"
#include "logreading/data/AllProperties.h"
#include "logreading/files/LogFileReader.h"
#include "logreading/files/NativePath.h"
#include "logreading/text/UnicodeText.h"

namespace fs = std::filesystem;
using namespace tovrin;

namespace {

constexpr LocalDateTime kExportTime{2026, 4, 18, 9, 5, 7};

// The folder field, through the standard library's own lexical relative path.
std::string ReferenceFolderField(const std::string& root, const std::string& fullPath)
{
    auto absoluteFolder = [](const fs::path& path) {
        fs::path normal = fs::absolute(path).lexically_normal();
        return normal.has_filename() ? normal : normal.parent_path();
    };
    std::string relative =
        PathText(absoluteFolder(NativePath(fullPath).parent_path()).lexically_relative(absoluteFolder(NativePath(root))));
    std::replace(relative.begin(), relative.end(), '/', '\\');
    return relative;
}

struct ReferenceRow {
    std::string folder;
    std::string file;
    std::map<std::string, std::string> values;
};

std::string ReferenceLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += EscapeCsv(fields[i]);
    }
    line += "\r\n";
    return line;
}

// The export done as its rules read: one log after another, a map of values per row.
std::string ReferenceCsvText(const FileNodeList& nodes, std::string root, const Culture& culture)
{
    std::vector<FileNodePtr> files;
    CollectExportFiles(nodes, files);
    if (files.empty())
        return "";
    root.erase(root.find_last_not_of('/') + 1);
    root += '/';
    std::vector<std::string> header;
    std::unordered_set<std::string> headerSet;
    std::vector<ReferenceRow> rows;
    for (const FileNodePtr& file : files) {
        const std::optional<std::string> text = ReadLogFileText(NativePath(*file->FullPath), FileSharing::Read);
        if (!text)
            continue;
        const LogReadResult result = ReadLogData(*text);
        if (!std::holds_alternative<LogDocument>(result) || !std::get<LogDocument>(result))
            continue;
        ReferenceRow row;
        bool failed = false;
        const PropertiesEnd end = AllProperties(std::get<LogDocument>(result), [&](const std::optional<Property>& p) {
            if (!p) {
                failed = true;
                return false;
            }
            const std::string key(TrimUnicodeWhiteSpace(p->Name.value_or("")));
            if (key.empty())
                return true;
            if (headerSet.insert(key).second)
                header.push_back(key);
            row.values[key] = TransformValue(p->Name, p->Value, culture);
            return true;
        });
        if (failed || end != PropertiesEnd::Complete)
            continue;
        row.folder = ReferenceFolderField(root, *file->FullPath);
        row.file = PathText(NativePath(*file->FullPath).filename());
        rows.push_back(std::move(row));
    }
    std::string csv = ReferenceLine({ProgramDisplayName(), "Version: " + ProgramVersion(),
                                     "Exported: " + FormatExportTime(kExportTime, culture)});
    std::vector<std::string> fields = {"FolderPath", "FileName"};
    fields.insert(fields.end(), header.begin(), header.end());
    csv += ReferenceLine(fields);
    for (const ReferenceRow& row : rows) {
        fields = {row.folder, row.file};
        for (const std::string& name : header) {
            const auto value = row.values.find(name);
            fields.push_back(value == row.values.end() ? "" : value->second);
        }
        csv += ReferenceLine(fields);
    }
    return csv;
}

// The tree of a folder as the scan orders it (sub-folders, then files, each by name), every file
// included; file nodes carry the manufacturer the corpus wrote into them.
FileNodeList TreeOf(const fs::path& folder, const std::map<std::string, std::string>& manufacturers)
{
    std::vector<fs::path> folders;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        (entry.is_directory() ? folders : files).push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    FileNodeList nodes;
    for (const fs::path& sub : folders)
        nodes.push_back(test::FolderNode(PathText(sub.filename()), TreeOf(sub, manufacturers)));
    for (const fs::path& file : files) {
        nodes.push_back(test::LogNode(PathText(file)));
        if (const auto found = manufacturers.find(PathText(file)); found != manufacturers.end())
            nodes.back()->Manufacturer = found->second;
    }
    return nodes;
}

class CsvExportEquivalence : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        corpus_ = std::make_unique<test::FixtureFolder>();
        const corpus::CorpusManifest manifest =
            corpus::GenerateCorpus(corpus_->Path(), {.count = 300, .seed = 7, .sizeKb = 20, .brokenFraction = 0.2});
        std::map<std::string, std::string> manufacturers;
        std::map<std::string, int> counts;
        for (const corpus::ManifestEntry& entry : manifest.Entries()) {
            manufacturers[corpus_->Path(entry.relativePath)] = entry.manufacturer;
            if (!entry.manufacturer.empty())
                ++counts[entry.manufacturer];
        }
        tree_ = std::make_shared<FileNodeList>(TreeOf(NativePath(corpus_->Path()), manufacturers));
        // A log deleted since the scan.
        tree_->push_back(test::LogNode(corpus_->Path("deleted.html")));
        commonManufacturer_ = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                  return a.second < b.second;
                              })->first;
    }
    static void TearDownTestSuite()
    {
        tree_.reset();
        corpus_.reset();
    }

    static void ExpectSameText(const FileNodeList& nodes, const std::string& chosen)
    {
        const Culture culture = test::GermanCulture();
        const test::FixtureFolder output;
        const std::string text =
            test::ExportedText(nodes, chosen, output.Path("export.csv"), culture, [] { return kExportTime; }).value_or("");
        const std::string expected = ReferenceCsvText(nodes, chosen, culture);
        ASSERT_GT(expected.size(), 10'000u);
        // Compared by hand: a failure should not print megabytes.
        const auto [differs, _] = std::mismatch(text.begin(), text.end(), expected.begin(), expected.end());
        EXPECT_TRUE(text == expected) << "sizes " << text.size() << " and " << expected.size()
                                      << ", first difference at byte " << (differs - text.begin()) << ": "
                                      << text.substr(static_cast<std::size_t>(differs - text.begin()), 200);
    }

    static inline std::unique_ptr<test::FixtureFolder> corpus_;
    static inline std::shared_ptr<FileNodeList> tree_;
    static inline std::string commonManufacturer_;
};

TEST_F(CsvExportEquivalence, WholeTree)
{
    ExpectSameText(*tree_, corpus_->Path());
}

TEST_F(CsvExportEquivalence, FilteredTree)
{
    const FileNodeList filtered =
        FilterTree(tree_, {{Category::Manufacturer, commonManufacturer_}}).ToList();
    ExpectSameText(filtered, corpus_->Path() + "/");
}

TEST_F(CsvExportEquivalence, SubtreeSeenFromAnotherFolder)
{
    const auto folder = std::find_if(tree_->begin(), tree_->end(), [](const FileNodePtr& node) {
        return node->IsFolder() && node->TotalFiles > 20;
    });
    ASSERT_NE(folder, tree_->end());
    ExpectSameText((*folder)->Children, corpus_->Path("elsewhere/deeper"));
}


// Linux only: Windows sets no limit on the size of the files a process may write.
#ifndef _WIN32
// A limit on the size of files the process may write makes a write fail part-way through the rows,
// as a full disk would: the failure is reported, and the file holds the bytes written before it,
// in their order.
TEST_F(CsvExportEquivalence, WriteFailingPartWayLeavesWhatCameBefore)
{
    const Culture culture = test::GermanCulture();
    const std::string expected = test::kByteOrderMark + ReferenceCsvText(*tree_, corpus_->Path(), culture);
    const test::FixtureFolder output;
    const std::string path = output.Path("export.csv");
    for (const rlim_t limit : {rlim_t{4096}, rlim_t{expected.size() / 3}, rlim_t{expected.size() - 1}}) {
        std::filesystem::remove(path);
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Past the limit a write fails with EFBIG instead of ending the process with SIGXFSZ.
        const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = limit;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        EntryGate gate;
        const Result<Done> exported =
            ExportCsvFile(*tree_, corpus_->Path(), path, culture, [] { return kExportTime; }, test::TestWork(), gate);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedSignal);

        ASSERT_FALSE(exported.Ok()) << limit;
        EXPECT_TRUE(exported.Error().Message.starts_with("Could not write \"" + path + "\": ")) << exported.Error().Message;
        const std::string written = test::FileBytes(path).value_or("");
        EXPECT_EQ(written.size(), limit);
        EXPECT_TRUE(expected.starts_with(written)) << limit;
    }
}
#endif

}  // namespace
