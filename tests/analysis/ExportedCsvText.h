#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "TestWork.h"
#include "analysis/export/ExportCsvFile.h"
#include "logreading/files/NativePath.h"

// The CSV export's tests look at what the export wrote into its file.
namespace tovrin::test {

inline const std::string kByteOrderMark = "\xEF\xBB\xBF";

// A file's bytes, or nothing when there is no such file.
inline std::optional<std::string> FileBytes(const std::string& path)
{
    std::ifstream file(NativePath(path), std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Exports into a new file at path (a job nobody stops, a gate that stays open) and gives the file's
// text after its byte-order mark, or nothing when the export made no file. A failed export or a
// missing mark fails the test.
inline std::optional<std::string> ExportedText(const FileNodeList& nodes, const std::string& chosen,
                                               const std::string& path, const Culture& culture,
                                               const std::function<LocalDateTime()>& clock)
{
    std::filesystem::remove(NativePath(path));
    EntryGate gate;
    const Result<Done> exported = ExportCsvFile(nodes, chosen, NativePath(path), culture, clock, TestWork(), gate);
    EXPECT_TRUE(exported.Ok()) << exported.Error().Message;
    std::optional<std::string> bytes = FileBytes(path);
    if (!bytes)
        return std::nullopt;
    EXPECT_TRUE(bytes->starts_with(kByteOrderMark));
    return bytes->substr(std::min(bytes->size(), kByteOrderMark.size()));
}

}  // namespace tovrin::test
