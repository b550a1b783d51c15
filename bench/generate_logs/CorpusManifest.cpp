/*
 * Summarises and serialises the manifest entries. The count by kind and the total size are plain
 * scans, and ToTsv builds one tab-separated line per entry, which Write saves in the corpus
 * folder.
 */
#include "CorpusManifest.h"

#include <fstream>
#include <stdexcept>

namespace tovrin::corpus {

std::size_t CorpusManifest::CountOf(LogKind kind) const {
    std::size_t count = 0;
    for (const ManifestEntry& entry : entries_)
        if (entry.kind == kind) ++count;
    return count;
}

std::size_t CorpusManifest::TotalBytes() const {
    std::size_t total = 0;
    for (const ManifestEntry& entry : entries_) total += entry.bytes;
    return total;
}

std::string CorpusManifest::ToTsv() const {
    std::string text;
    for (const ManifestEntry& entry : entries_) {
        text += entry.relativePath;
        text += '\t';
        text += LogKindName(entry.kind);
        for (const std::string* value : {&entry.manufacturer, &entry.chassis, &entry.os, &entry.osVersion}) {
            text += '\t';
            text += *value;
        }
        text += '\n';
    }
    return text;
}

void CorpusManifest::Write(const std::filesystem::path& folder) const {
    const std::string text = ToTsv();
    // Binary mode keeps each line ending a single '\n' on every platform, and trunc replaces any
    // earlier manifest. The one check after writing turns an open or write failure into an
    // exception.
    std::ofstream file(folder / kFileName, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file) throw std::runtime_error("cannot write " + (folder / kFileName).string());
}

}  // namespace tovrin::corpus
