/*
 * Applies the defect of a LogKind at five separate stages: page style, document data, JSON text,
 * encoding and file name. Each public method acts only on the kinds it handles and leaves every
 * other kind untouched. The private helpers find properties by name, insert null sections or
 * properties, and edit the serialised JSON by text position, drawing their choices from the shared
 * seeded stream.
 */
#include "DefectInjector.h"

#include <string_view>
#include <vector>

#include "Utf16Encoding.h"

namespace tovrin::corpus {
namespace {

// Raw byte strings that replace the Full Name value for InvalidUtf8Byte logs.
constexpr const char* kLatin1Names[] = {"Jos\xE9 Garc\xED" "a", "J\xFCrgen M\xFCller", "Fran\xE7ois Lef\xE8vre"};
constexpr const char* kChassisPaddings[][2] = {{" ", ""}, {"", " "}, {" ", " "}, {"  ", "  "}};

// Inserting by appending the pieces, rather than std::string::insert, sidesteps a false
// -Wrestrict warning of GCC 12 (bug 105329).
void InsertText(std::string& text, std::size_t position, std::string_view piece) {
    // Requires position <= text.size(), because appending from a larger position throws
    // std::out_of_range. Builds prefix, piece and suffix in a new buffer, then swaps it in.
    std::string result;
    result.reserve(text.size() + piece.size());
    result.append(text, 0, position);
    result.append(piece);
    result.append(text, position);
    text.swap(result);
}

bool IsJsonBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The first character after position i that is not JSON white space, or '\0'.
char NextNonBlank(const std::string& json, std::size_t i) {
    // Starts one past i, and returns '\0' when only blanks follow, which matches no bracket the
    // callers look for.
    for (++i; i < json.size(); ++i)
        if (!IsJsonBlank(json[i])) return json[i];
    return '\0';
}

}  // namespace

void DefectInjector::ApplyToStyle(LogKind kind, PageStyle& style) {
    if (kind == LogKind::NoDataDump) style.dumpForm = PageStyle::DumpForm::Missing;
    if (kind == LogKind::UnclosedDataDump) style.dumpForm = PageStyle::DumpForm::Unclosed;
    if (kind == LogKind::Utf16LeBom) style.charset = "utf-16";
}

void DefectInjector::ApplyToDocument(LogKind kind, LogDocument& document, SeededRandom& random) {
    switch (kind) {
        case LogKind::JsonNumberValue:
            // RAM is chosen 70% of the time. Both values are digit strings, so writing them as
            // numbers still gives valid JSON. An absent property changes nothing.
            if (LogProperty* property = FindProperty(document, random.Chance(0.7) ? "RAM" : "Logical Processors"))
                property->valueAsNumber = true;
            break;
        case LogKind::NullSection: InsertNullSection(document, random); break;
        case LogKind::NullProperty: InsertNullProperty(document, random); break;
        case LogKind::InvalidUtf8Byte:
            if (LogProperty* property = FindProperty(document, "Full Name")) property->value = random.Pick(kLatin1Names);
            break;
        case LogKind::ChassisBlanks:
            if (LogProperty* property = FindProperty(document, "Chassis")) {
                const auto& padding = random.Pick(kChassisPaddings);
                property->value = padding[0] + property->value + padding[1];
            }
            break;
        default: break;
    }
}

void DefectInjector::ApplyToJson(LogKind kind, std::string& json, SeededRandom& random) {
    switch (kind) {
        case LogKind::JsonTrailingComma: InsertTrailingComma(json, random); break;
        case LogKind::JsonComment: InsertComment(json, random); break;
        case LogKind::JsonTruncated: Truncate(json, random); break;
        // Replaces the whole dump with the JSON literal null; EmptyDataDump replaces it with
        // nothing or with blanks only.
        case LogKind::JsonNull: json = "null"; break;
        case LogKind::EmptyDataDump: json = random.Chance(0.5) ? "" : "\n  "; break;
        default: break;
    }
}

std::string DefectInjector::Encode(LogKind kind, std::string page) {
    if (kind == LogKind::Utf16LeBom) return ToUtf16LeWithBom(page);
    // Puts the UTF-8 byte order mark in front of the page.
    if (kind == LogKind::Utf8Bom) return "\xEF\xBB\xBF" + page;
    return page;
}

std::string DefectInjector::FileName(LogKind kind, const LogDocument& document, SeededRandom& random) {
    // Computer name, an underscore and the creation date, e.g. PC-000001_2026-02-14.html for most
    // kinds.
    const std::string base = document.computerName + "_" + document.createdDate;
    switch (kind) {
        case LogKind::UpperCaseExtension: return base + (random.Chance(0.7) ? ".HTML" : ".Html");
        case LogKind::IgnoredHidden: return "." + base + ".html";
        case LogKind::IgnoredText: return base + (random.Chance(0.5) ? ".html.txt" : ".txt");
        default: return base + ".html";
    }
}

LogProperty* DefectInjector::FindProperty(LogDocument& document, const std::string& name) {
    // Searches the overview sections in order and returns the first match, so a name used twice
    // yields the earlier property. The pointer is valid only until the vectors change.
    for (LogSection& section : document.overview)
        for (LogProperty& property : section.properties)
            if (property.name == name) return &property;
    return nullptr;
}

// After the computer and operating system sections, so that a reader which keeps the sections
// before a null still finds the values the manifest states.
void DefectInjector::InsertNullSection(LogDocument& document, SeededRandom& random) {
    // Between(2, size) can return size, which appends at the end; any result keeps the first two
    // sections in front.
    const auto position = static_cast<std::ptrdiff_t>(random.Between(2, static_cast<std::int64_t>(document.overview.size())));
    LogSection null;
    null.isNull = true;
    document.overview.insert(document.overview.begin() + position, std::move(null));
}

void DefectInjector::InsertNullProperty(LogDocument& document, SeededRandom& random) {
    std::vector<LogSection*> candidates;
    // Skips the first two sections and any section without properties.
    for (std::size_t i = 2; i < document.overview.size(); ++i)
        if (!document.overview[i].properties.empty()) candidates.push_back(&document.overview[i]);
    if (candidates.empty()) return;
    LogSection& section = *random.Pick(candidates);
    // size + 1 slots let the null land before any property or after the last one.
    const auto position = static_cast<std::ptrdiff_t>(random.Below(section.properties.size() + 1));
    LogProperty null;
    null.isNull = true;
    section.properties.insert(section.properties.begin() + position, std::move(null));
}

// A comma before the closing bracket of an array or the closing brace of a property object.
void DefectInjector::InsertTrailingComma(std::string& json, SeededRandom& random) {
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < json.size(); ++i) {
        // A '}' followed by ']' ends the last object of an array, and a '"' followed by '}' ends
        // the last string of an object. The comma goes right after that character, so "a"} becomes
        // "a",}.
        const char next = (json[i] == '}' || json[i] == '"') ? NextNonBlank(json, i) : '\0';
        if ((json[i] == '}' && next == ']') || (json[i] == '"' && next == '}')) candidates.push_back(i);
    }
    if (candidates.empty()) return;
    InsertText(json, random.Pick(candidates) + 1, ",");
}

void DefectInjector::InsertComment(std::string& json, SeededRandom& random) {
    if (random.Chance(0.5)) {
        // Position 1 puts the comment just after the first character of the dump.
        InsertText(json, 1, "/* Pellune data dump */");
        return;
    }
    const std::size_t overview = json.find("\"Overview\"");
    // The line comment goes right before the "Overview" key and ends in a newline, so the key
    // stays outside the comment; without that key it goes at position 1.
    InsertText(json, overview == std::string::npos ? 1 : overview, "// computer data follows\n");
}

void DefectInjector::Truncate(std::string& json, SeededRandom& random) {
    const auto length = static_cast<std::int64_t>(json.size());
    // Keeps between a fifth and 19/20 of the text, e.g. 10000 bytes become 2000 to 9500.
    json.resize(static_cast<std::size_t>(random.Between(length / 5, length * 19 / 20)));
}

}  // namespace tovrin::corpus
