// generate_logs OUT_DIR [--count N] [--seed S] [--size-kb K] [--broken FRACTION] [--threads T]
// Writes a seeded corpus of inventory logs and its manifest.tsv for tests and benchmarks.

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "LogCorpusGenerator.h"

namespace {

using tovrin::corpus::CorpusOptions;

constexpr const char* kUsage =
    "usage: generate_logs OUT_DIR [--count N] [--seed S] [--size-kb K] [--broken FRACTION] [--threads T]\n"
    "  --count N          files to write (default 1000)\n"
    "  --seed S           seed; the same seed and options give the same bytes (default 1)\n"
    "  --size-kb K        typical log size in KB; about 5% of logs are ten times larger (default 100)\n"
    "  --broken FRACTION  share of odd, broken and to-be-ignored files, 0 to 1 (default 0)\n"
    "  --threads T        worker threads, 0 for one per processor (default 0); output is the same\n";

template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
    // Succeeds only if the whole text is one number. "12x" stops at 'x' and fails, an empty text
    // fails, and for unsigned targets a leading '-' fails.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

struct CommandLine {
    std::string outputFolder;
    CorpusOptions options;
};

// Accepts "--name value" and "--name=value".
bool ApplyOption(std::string_view name, std::string_view value, CorpusOptions& options) {
    if (name == "--count") return ParseNumber(value, options.count);
    if (name == "--seed") return ParseNumber(value, options.seed);
    // A size of zero is rejected, and the broken fraction must lie in [0, 1] with both ends
    // allowed.
    if (name == "--size-kb") return ParseNumber(value, options.sizeKb) && options.sizeKb > 0;
    if (name == "--threads") return ParseNumber(value, options.threads);
    if (name == "--broken") {
        return ParseNumber(value, options.brokenFraction) && options.brokenFraction >= 0.0 &&
               options.brokenFraction <= 1.0;
    }
    // Unknown option names fail, so a misspelt option leads to the usage text instead of being
    // ignored.
    return false;
}

// Any argument not starting with "--" is the output folder, and a second such argument is an
// error. Single-dash text such as "-x" therefore counts as a folder.
std::optional<CommandLine> Parse(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.substr(0, 2) != "--") {
            if (!line.outputFolder.empty()) return std::nullopt;
            line.outputFolder = argument;
            continue;
        }
        // Splits at the first '=', so "--count=5" gives name "--count" and value "5". Without '=',
        // the next argument is taken as the value even when it starts with "--", so "--count
        // --seed" fails when "--seed" is parsed as a number.
        const std::size_t equals = argument.find('=');
        std::string_view name = argument.substr(0, equals);
        std::string_view value;
        if (equals != std::string_view::npos) value = argument.substr(equals + 1);
        else if (i + 1 < argc) value = argv[++i];
        else return std::nullopt;
        if (!ApplyOption(name, value, line.options)) return std::nullopt;
    }
    // An output folder is required even when every option parsed.
    if (line.outputFolder.empty()) return std::nullopt;
    return line;
}

void PrintSummary(const tovrin::corpus::CorpusManifest& manifest, double seconds) {
    const double megabytes = static_cast<double>(manifest.TotalBytes()) / (1024.0 * 1024.0);
    std::printf("%zu files, %.1f MB in %.2f s (%.0f MB/s)\n", manifest.Entries().size(), megabytes, seconds,
                seconds > 0 ? megabytes / seconds : 0.0);
    const std::size_t valid = manifest.CountOf(tovrin::corpus::LogKind::Valid);
    std::printf("  %-22s %zu\n", "valid", valid);
    // The valid count is always printed; each odd kind is printed only when at least one such file
    // was written.
    for (const tovrin::corpus::LogKind kind : tovrin::corpus::OddLogKinds()) {
        const std::size_t count = manifest.CountOf(kind);
        if (count > 0) std::printf("  %-22s %zu\n", std::string(LogKindName(kind)).c_str(), count);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<CommandLine> line = Parse(argc, argv);
    if (!line) {
        std::fputs(kUsage, stderr);
        // Bad arguments exit with 2, which keeps them apart from 1, a failure during generation.
        return 2;
    }
    try {
        // The timing covers generation only, not argument parsing or printing the summary.
        const auto start = std::chrono::steady_clock::now();
        const auto manifest = tovrin::corpus::GenerateCorpus(line->outputFolder, line->options);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        PrintSummary(manifest, elapsed.count());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "generate_logs: %s\n", error.what());
        return 1;
    }
    return 0;
}
