/*
 * Serializes a log as the JSON text of the data dump, appending everything to one string and
 * passing the indentation depth down from list to section to property. Write emits the AppInfo
 * list and then the Overview list. Compact writes no whitespace, FullyIndented puts each member on
 * its own line, and any other layout keeps each property, and each section header, on one line.
 * The PageStyle is held by reference and must outlive the writer.
 */
#include "JsonDumpWriter.h"

namespace tovrin::corpus {
namespace {

// Sections sit at depth 2: one level for the top-level object's keys and one more inside their
// lists.
constexpr int kSectionDepth = 2;

}  // namespace

JsonDumpWriter::JsonDumpWriter(const PageStyle& style) : style_(style) {
    // Measure the fixed cost of one property once, by writing an empty one where the installed
    // software goes, so that sizing a log stays cheap and follows the layout exactly.
    const bool indented = style_.jsonLayout == PageStyle::JsonLayout::FullyIndented;
    // Properties sit one level below a section's inner depth: 2 + 1 = 3 normally, or 2 + 1 + 1 = 4
    // when fully indented, matching AppendSection.
    const int depth = kSectionDepth + (indented ? 2 : 1);
    // In the compact layout, an empty string-valued property costs 23 bytes: the comma plus
    // {"Name":"","Value":""}. The probe counts the separating comma, which the first property of a
    // section does not actually get.
    std::string probe = ",";
    AppendBreak(probe, depth);
    AppendProperty(probe, LogProperty{}, depth);
    propertyOverhead_ = probe.size();
}

std::string JsonDumpWriter::Write(const LogDocument& document) const {
    std::string out;
    out.reserve(4096);
    out += '{';
    AppendSectionList(out, "AppInfo", document.appInfo, false);
    AppendSectionList(out, "Overview", document.overview, true);
    AppendBreak(out, 0);
    out += '}';
    return out;
}

std::size_t JsonDumpWriter::PropertyBytes(const LogProperty& property) const {
    return propertyOverhead_ + property.name.size() + property.value.size();
}

void JsonDumpWriter::AppendEscaped(std::string& out, const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '/':
                // Only a '/' directly after '<' is escaped, so "</script>" becomes "<\/script>"
                // while "a/b" stays as it is.
                if (i > 0 && text[i - 1] == '<') out += "\\/";
                else out += '/';
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xF];
                    out += kHex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void JsonDumpWriter::AppendSectionList(std::string& out, const char* key,
                                       const std::vector<LogSection>& sections, bool last) const {
    AppendBreak(out, 1);
    out += '"';
    out += key;
    out += '"';
    out += Colon();
    out += '[';
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (i > 0) out += ',';
        AppendBreak(out, kSectionDepth);
        AppendSection(out, sections[i], kSectionDepth);
    }
    // An empty list is written as [] with no line break inside.
    if (!sections.empty()) AppendBreak(out, 1);
    out += ']';
    // Only Overview is passed last = true, so AppInfo gets the comma that separates the two keys.
    if (!last) out += ',';
}

void JsonDumpWriter::AppendSection(std::string& out, const LogSection& section, int depth) const {
    // A null section is written as the literal null, keeping its place in the list.
    if (section.isNull) {
        out += "null";
        return;
    }
    const bool indented = style_.jsonLayout == PageStyle::JsonLayout::FullyIndented;
    const int inner = indented ? depth + 1 : depth;
    out += '{';
    if (indented) AppendBreak(out, inner);
    out += "\"Title\"";
    out += Colon();
    AppendEscaped(out, section.title);
    out += ',';
    if (indented) AppendBreak(out, inner);
    else AppendInlineBlank(out);
    out += "\"Properties\"";
    out += Colon();
    out += '[';
    for (std::size_t i = 0; i < section.properties.size(); ++i) {
        if (i > 0) out += ',';
        AppendBreak(out, inner + 1);
        AppendProperty(out, section.properties[i], inner + 1);
    }
    if (!section.properties.empty()) AppendBreak(out, inner);
    out += ']';
    if (indented) AppendBreak(out, depth);
    out += '}';
}

void JsonDumpWriter::AppendProperty(std::string& out, const LogProperty& property, int depth) const {
    if (property.isNull) {
        out += "null";
        return;
    }
    const bool indented = style_.jsonLayout == PageStyle::JsonLayout::FullyIndented;
    out += '{';
    if (indented) AppendBreak(out, depth + 1);
    out += "\"Name\"";
    out += Colon();
    AppendEscaped(out, property.name);
    out += ',';
    if (indented) AppendBreak(out, depth + 1);
    else AppendInlineBlank(out);
    out += "\"Value\"";
    out += Colon();
    // valueAsNumber writes the value text without quotes, so that text must already be a JSON
    // number, for example 42 rather than "42".
    if (property.valueAsNumber) out += property.value;
    else AppendEscaped(out, property.value);
    if (indented) AppendBreak(out, depth);
    out += '}';
}

// A line break and indentation, except in the compact layout.
void JsonDumpWriter::AppendBreak(std::string& out, int depth) const {
    if (style_.jsonLayout == PageStyle::JsonLayout::Compact) return;
    out += style_.newline;
    for (int i = 0; i < depth; ++i) out += style_.indentUnit;
}

// The blank between members written on one line, except in the compact layout.
void JsonDumpWriter::AppendInlineBlank(std::string& out) const {
    if (style_.jsonLayout != PageStyle::JsonLayout::Compact) out += ' ';
}

const char* JsonDumpWriter::Colon() const {
    return style_.jsonLayout == PageStyle::JsonLayout::Compact ? ":" : ": ";
}

}  // namespace tovrin::corpus
