/*
 * Builds one corpus file from its number and kind. It draws a page style, builds the computer's
 * document and fills it toward a target size. It then applies the kind's defects, renders HTML
 * with an embedded JSON dump, encodes the page, and picks a folder and a file name. All draws come
 * from a stream seeded by the file number and are taken in a fixed order, so the same seed and
 * number give the same bytes.
 */
#include "LogFileComposer.h"

#include "DefectInjector.h"
#include "HtmlPageWriter.h"
#include "JsonDumpWriter.h"
#include "PageStyle.h"

namespace tovrin::corpus {
namespace {

// About one log in twenty is about ten times the usual size (servers, machines with long
// histories), which is what makes the worst case of a scan.
constexpr double kLargeShare = 0.05;

// Returns the value of the first non-null property with that name in any overview section, or an
// empty string when there is none.
std::string FirstValue(const LogDocument& document, const std::string& name) {
    for (const LogSection& section : document.overview)
        for (const LogProperty& property : section.properties)
            if (!property.isNull && property.name == name) return property.value;
    return {};
}

}  // namespace

LogFileComposer::LogFileComposer(std::uint64_t seed, std::size_t sizeKb, const SoftwareCatalogue& software,
                                 const FolderLayout& folders)
    : seed_(seed), sizeKb_(sizeKb), folders_(folders), builder_(software), filler_(software) {}

LogFileComposer::ComposedFile LogFileComposer::Compose(std::size_t index, LogKind kind) const {
    SeededRandom random = SeededRandom::ForStream(seed_, index + 1);
    PageStyle style = PageStyle::Draw(random);
    DefectInjector::ApplyToStyle(kind, style);
    const JsonDumpWriter json(style);
    const HtmlPageWriter html(style);

    LogDocument document = builder_.Build(random, index);
    const std::size_t target = TargetBytes(random);
    // Renders the unfilled page once to learn its size. The filler gets only the shortfall, or
    // zero when the page already exceeds the target.
    const std::size_t baseBytes = html.Write(document, json.Write(document)).size();
    // Each row is priced as its JSON bytes plus its HTML bytes, so the budget follows the final
    // page without rendering it again.
    filler_.Fill(document, random, target > baseBytes ? target - baseBytes : 0,
                 [&](const LogProperty& property) { return json.PropertyBytes(property) + html.PropertyBytes(property); });
    // Defects come after filling, so the size estimates use the clean document and any size change
    // from a defect is not budgeted.
    DefectInjector::ApplyToDocument(kind, document, random);

    std::string dump = json.Write(document);
    DefectInjector::ApplyToJson(kind, dump, random);
    ComposedFile file{Describe(document, kind), DefectInjector::Encode(kind, html.Write(document, dump))};
    const std::string& folder = folders_.Pick(random);
    const std::string name = DefectInjector::FileName(kind, document, random);
    file.entry.relativePath = folder.empty() ? name : folder + "/" + name;
    // The size is taken after encoding, so a UTF-16 file records its real byte count.
    file.entry.bytes = file.bytes.size();
    return file;
}

std::size_t LogFileComposer::TargetBytes(SeededRandom& random) const {
    // With sizeKb 64 the typical size is 65536 bytes. An ordinary factor, built from the sum of
    // two uniforms, lies between 0.75 and 1.25, and a large log's factor lies between 8 and 12.
    const double typical = static_cast<double>(sizeKb_) * 1024.0;
    // Ordinary logs spread 75% to 125% around the typical size, peaking in the middle.
    const double factor = random.Chance(kLargeShare) ? 8.0 + 4.0 * random.Unit()
                                                     : 0.75 + 0.25 * (random.Unit() + random.Unit());
    return static_cast<std::size_t>(typical * factor);
}

ManifestEntry LogFileComposer::Describe(const LogDocument& document, LogKind kind) {
    ManifestEntry entry;
    entry.kind = kind;
    // Ignored and unreadable kinds keep empty values, which matches what a reader of the file can
    // find.
    if (IsIgnoredKind(kind) || !CarriesReadableData(kind)) return entry;
    entry.manufacturer = FirstValue(document, "Manufacturer");
    entry.chassis = FirstValue(document, "Chassis");
    entry.os = FirstValue(document, "OS");
    entry.osVersion = FirstValue(document, "OS Version");
    return entry;
}

}  // namespace tovrin::corpus
