#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ComputerLogBuilder.h"
#include "FolderLayout.h"
#include "LogBulkFiller.h"
#include "LogKind.h"
#include "ManifestEntry.h"
#include "SoftwareCatalogue.h"

namespace tovrin::corpus {

// Produces the bytes and the manifest entry of one file of the corpus. Each file draws from its
// own random stream (seed and file number), so files can be made in any order, on any thread.
class LogFileComposer {
public:
    struct ComposedFile {
        ManifestEntry entry;
        std::string bytes;
    };

    LogFileComposer(std::uint64_t seed, std::size_t sizeKb, const SoftwareCatalogue& software,
                    const FolderLayout& folders);

    ComposedFile Compose(std::size_t index, LogKind kind) const;

private:
    std::size_t TargetBytes(SeededRandom& random) const;
    static ManifestEntry Describe(const LogDocument& document, LogKind kind);

    std::uint64_t seed_;
    std::size_t sizeKb_;
    const FolderLayout& folders_;
    ComputerLogBuilder builder_;
    LogBulkFiller filler_;
};

}  // namespace tovrin::corpus
