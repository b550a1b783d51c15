#pragma once

#include <cstddef>
#include <cstdint>

namespace tovrin::corpus {

// What corpus to generate. The same options always give byte-identical files.
struct CorpusOptions {
    std::size_t count = 1000;     // files written (logs, odd logs and files to be ignored)
    std::uint64_t seed = 1;
    std::size_t sizeKb = 100;     // typical log size; about 5% of logs are about ten times larger
    double brokenFraction = 0.0;  // share of files that are of an odd or broken kind
    unsigned threads = 0;         // 0: one per processor; the output does not depend on it
};

}  // namespace tovrin::corpus
