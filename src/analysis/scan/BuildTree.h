#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "analysis/tree/FileNode.h"
#include "analysis/tree/FileSummary.h"
#include "analysis/tree/ScanReading.h"
#include "analysis/work/WorkContext.h"

namespace tovrin {

// What the scan made of one readable log: its summary, and what a refresh counts from it.
struct ScannedLog {
    ScannedLog() = default;
    ScannedLog(FileSummary summary, std::shared_ptr<const ScanReading> reading = nullptr)
        : Summary(std::move(summary)), Reading(std::move(reading))
    {
    }

    FileSummary Summary;
    std::shared_ptr<const ScanReading> Reading;
};

// The scan's readable logs by full path, the path text exactly as the scan listed it (compared
// case-sensitively).
using SummaryLookup = std::unordered_map<std::string, ScannedLog>;

// The tree below a folder, from a second walk of it by the scan's own rules (FolderWalk, so the
// tree and the scan's file list agree): in each folder, in the file system's order, first a node
// for every sub-folder below which some log has a summary (each branch built before the next
// sub-folder), then a node for every log file of its own that has one. A folder node has its name,
// its children and the sum of their file counts; a file node has its name, full path, TotalFiles 1
// and the summary's four values, and keeps what the scan read of the log. Nothing is expanded; the chosen folder has no node. A folder whose
// access is denied contributes nothing. Hidden and other skipped entries are left out: the scan
// gave them no summary. Throws std::filesystem::filesystem_error for any other listing failure,
// e.g. a folder removed since the scan. A stopped job gets a part of the tree.
FileNodeList BuildTree(const std::string& folder, const SummaryLookup& summaries, const WorkContext& work);

}  // namespace tovrin
