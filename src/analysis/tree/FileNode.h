#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/tree/Category.h"
#include "analysis/tree/PropertyChangedEvent.h"
#include "analysis/tree/ScanReading.h"

namespace tovrin {

class FileNode;
using FileNodePtr = std::shared_ptr<FileNode>;
using FileNodeList = std::vector<FileNodePtr>;

// One node of the log tree: a folder or a log file. Nodes have identity and are shared: the scanned
// tree and every filtered copy hold the same file node objects. Everything but IsExpanded is set
// while the node is built and never changes afterwards, so workers may read a built tree while the
// UI thread opens and closes folders.
class FileNode {
public:
    std::string Name;
    std::optional<std::string> FullPath;  // files only
    FileNodeList Children;                 // folders: sub-folders first, then files
    std::optional<std::string> Manufacturer;
    std::optional<std::string> Chassis;
    std::optional<std::string> Os;
    std::optional<std::string> OsVersion;
    std::int32_t TotalFiles = 0;  // 1 for a file; for a folder the files below it
    // Files: what the scan read of the log; shared with the scan's record of it, never changed.
    std::shared_ptr<const ScanReading> Reading;

    bool IsFile() const { return Children.empty() && FullPath && !FullPath->empty(); }

    // The summary value that a filter on the category compares.
    const std::optional<std::string>& SummaryValue(Category category) const
    {
        switch (category) {
        case Category::Manufacturer: return Manufacturer;
        case Category::Chassis: return Chassis;
        case Category::Os: return Os;
        case Category::OsVersion: break;
        }
        return OsVersion;
    }
    bool IsFolder() const { return !IsFile(); }

    bool IsExpanded() const { return isExpanded_.load(std::memory_order_relaxed); }
    // Notifies "IsExpanded" on every assignment, also when the value does not change.
    void SetIsExpanded(bool expanded)
    {
        isExpanded_.store(expanded, std::memory_order_relaxed);
        OnPropertyChanged("IsExpanded");
    }

    void OnPropertyChanged(std::string_view propertyName) { PropertyChanged.Raise(*this, propertyName); }

    PropertyChangedEvent<FileNode> PropertyChanged;

private:
    std::atomic<bool> isExpanded_{false};
};

}  // namespace tovrin
