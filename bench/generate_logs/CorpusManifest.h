#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "ManifestEntry.h"

namespace tovrin::corpus {

// The list of files a corpus consists of, in generation order, so that tests can check what a
// scan of the corpus should find. Written as "manifest.tsv" at the corpus root, one line per
// file: path, kind, manufacturer, chassis, OS, OS version, separated by tabs.
class CorpusManifest {
public:
    static constexpr const char* kFileName = "manifest.tsv";

    explicit CorpusManifest(std::vector<ManifestEntry> entries) : entries_(std::move(entries)) {}

    const std::vector<ManifestEntry>& Entries() const { return entries_; }
    std::size_t CountOf(LogKind kind) const;
    std::size_t TotalBytes() const;

    std::string ToTsv() const;
    void Write(const std::filesystem::path& folder) const;

private:
    std::vector<ManifestEntry> entries_;
};

}  // namespace tovrin::corpus
