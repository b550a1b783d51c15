#pragma once

#include <filesystem>
#include <vector>

#include "CorpusManifest.h"
#include "CorpusOptions.h"
#include "LogKind.h"

namespace tovrin::corpus {

// Writes a seeded corpus of inventory logs below a folder, plus its manifest. Existing files of
// the same names are overwritten; nothing else in the folder is touched.
class LogCorpusGenerator {
public:
    explicit LogCorpusGenerator(const CorpusOptions& options);

    CorpusManifest Generate(const std::filesystem::path& outputFolder) const;

    // The kind of every file, by file number: the odd kinds take turns, in a seeded order, at
    // seeded positions, so that each kind is about equally frequent.
    std::vector<LogKind> AssignKinds() const;

private:
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes);

    CorpusOptions options_;
};

// Shorthand for tests and benchmarks.
CorpusManifest GenerateCorpus(const std::filesystem::path& outputFolder, const CorpusOptions& options);

}  // namespace tovrin::corpus
