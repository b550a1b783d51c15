/*
 * Renders a log as one HTML page. The head holds the charset, title, style sheet, optional other
 * scripts and possibly the data dump. The body holds a heading, the creation line, a table per
 * section, and the dump if it was not placed in the head. Every layout choice comes from the
 * PageStyle held by reference, so that style must outlive the writer. The dump's JSON text is
 * inserted as given; only names, values, titles and the computer name pass through AppendEscaped.
 */
#include "HtmlPageWriter.h"

namespace tovrin::corpus {
namespace {

constexpr const char* kStyleSheet[] = {
    "<style>",
    "body { font-family: \"Segoe UI\", Arial, sans-serif; margin: 24px; color: #1f2328; }",
    "h1 { font-size: 22px; margin-bottom: 4px; }",
    "h2 { font-size: 16px; margin: 20px 0 6px; border-bottom: 1px solid #d0d7de; }",
    "table.properties { border-collapse: collapse; width: 100%; font-size: 13px; }",
    "table.properties th, table.properties td { border: 1px solid #d0d7de; padding: 3px 8px; }",
    "table.properties th { background: #f6f8fa; text-align: left; }",
    "td.n { width: 35%; color: #57606a; }",
    "p.created { color: #57606a; font-size: 12px; }",
    "</style>",
};

constexpr const char* kInlineScript[] = {
    "<script id=\"report-ui\">",
    "document.addEventListener(\"DOMContentLoaded\", function () {",
    "  var dump = document.getElementById(\"data-dump\");",
    "  var tables = document.querySelectorAll(\"table.properties\");",
    "  for (var i = 0; i < tables.length && dump !== null; i++) { tables[i].title = \"Pellune\"; }",
    "});",
    "</script>",
};

}  // namespace

// Measures the fixed markup of one row by rendering a default property into a scratch string. The
// result depends on inlineCellStyles and on the newline length, so it is measured for each style.
HtmlPageWriter::HtmlPageWriter(const PageStyle& style) : style_(style) {
    std::string probe;
    AppendRow(probe, LogProperty{});
    propertyOverhead_ = probe.size();
}

std::string HtmlPageWriter::Write(const LogDocument& document, const std::string& dumpJson) const {
    std::string out;
    // Reserves twice the dump size plus 8 KB up front. This size only affects reallocations, not
    // the output.
    out.reserve(2 * dumpJson.size() + 8192);
    AppendLine(out, "<!DOCTYPE html>");
    out += "<html lang=\"" + style_.language + "\">" + style_.newline;
    AppendHead(out, document, dumpJson);
    AppendBody(out, document, dumpJson);
    AppendLine(out, "</html>");
    return out;
}

std::size_t HtmlPageWriter::PropertyBytes(const LogProperty& property) const {
    // Adds the row markup to the raw name and value lengths. Escaping makes each '&' 4 bytes
    // longer, each '<' or '>' 3 bytes and each '"' 5 bytes, and this count leaves that out.
    return propertyOverhead_ + property.name.size() + property.value.size();
}

// Replaces &, <, > and " with entities. Every other byte, including apostrophes and non-ASCII
// bytes, is copied as it is.
void HtmlPageWriter::AppendEscaped(std::string& out, const std::string& text) {
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
}

void HtmlPageWriter::AppendHead(std::string& out, const LogDocument& document,
                                const std::string& dumpJson) const {
    AppendLine(out, "<head>");
    out += "<meta charset=\"" + style_.charset + "\">" + style_.newline;
    AppendLine(out, "<meta name=\"generator\" content=\"Pellune\">");
    out += "<title>Pellune &ndash; ";
    AppendEscaped(out, document.computerName);
    out += "</title>" + style_.newline;
    for (const char* line : kStyleSheet) AppendLine(out, line);
    AppendOtherScripts(out);
    // Depending on dumpInHead, the dump goes either here or at the end of the body, never in both
    // places.
    if (style_.dumpInHead) AppendDataDump(out, dumpJson);
    AppendLine(out, "</head>");
}

void HtmlPageWriter::AppendBody(std::string& out, const LogDocument& document,
                                const std::string& dumpJson) const {
    AppendLine(out, "<body>");
    out += "<h1>";
    AppendEscaped(out, document.computerName);
    out += "</h1>" + style_.newline;
    out += "<p class=\"created\">Inventory of " + document.createdDate + "</p>" + style_.newline;
    for (const LogSection& section : document.appInfo) AppendSectionTable(out, section);
    for (const LogSection& section : document.overview) AppendSectionTable(out, section);
    if (!style_.dumpInHead) AppendDataDump(out, dumpJson);
    AppendLine(out, "</body>");
}

// Script elements that come before the data dump, so that a reader has to find the dump by its
// exact opening text rather than take the first script, or the first JSON script, of the page.
void HtmlPageWriter::AppendOtherScripts(std::string& out) const {
    if (style_.externalScript) AppendLine(out, "<script src=\"pellune-report.js\"></script>");
    if (style_.inlineScript)
        for (const char* line : kInlineScript) AppendLine(out, line);
    if (style_.settingsJsonScript)
        AppendLine(out, "<script type=\"application/json\" id=\"report-settings\">"
                        "{\"theme\":\"light\",\"collapsed\":[\"Installed Updates\"]}</script>");
}

void HtmlPageWriter::AppendDataDump(std::string& out, const std::string& dumpJson) const {
    // Missing writes no dump element at all. Unclosed writes the opening tag and the JSON but no
    // closing </script>.
    if (style_.dumpForm == PageStyle::DumpForm::Missing) return;
    out += "<script id=\"data-dump\" type=\"application/json\"";
    // The optional attribute changes the opening tag, which then no longer ends right after
    // type="application/json".
    if (style_.dumpExtraAttribute) out += " data-schema=\"1\"";
    out += '>';
    // Outside the compact layout, the JSON sits on lines of its own between the tags.
    const bool ownLine = style_.jsonLayout != PageStyle::JsonLayout::Compact;
    if (ownLine) out += style_.newline;
    out += dumpJson;
    if (ownLine) out += style_.newline;
    if (style_.dumpForm != PageStyle::DumpForm::Unclosed) out += "</script>";
    out += style_.newline;
}

void HtmlPageWriter::AppendSectionTable(std::string& out, const LogSection& section) const {
    // Null sections and null properties leave no trace in the tables, whereas the JSON writer
    // prints them as null.
    if (section.isNull) return;
    out += "<h2>";
    AppendEscaped(out, section.title);
    out += "</h2>" + style_.newline;
    AppendLine(out, "<table class=\"properties\">");
    AppendLine(out, "<tr><th>Name</th><th>Value</th></tr>");
    for (const LogProperty& property : section.properties) AppendRow(out, property);
    AppendLine(out, "</table>");
}

void HtmlPageWriter::AppendRow(std::string& out, const LogProperty& property) const {
    if (property.isNull) return;
    // The inline-styled variant makes every row much longer. PropertyBytes picks this up through
    // the constructor's probe.
    if (style_.inlineCellStyles) {
        out += "<tr><td style=\"padding:2px 8px;border-bottom:1px solid #e1e4e8;color:#57606a;width:35%\">";
        AppendEscaped(out, property.name);
        out += "</td><td style=\"padding:2px 8px;border-bottom:1px solid #e1e4e8\">";
    } else {
        out += "<tr><td class=\"n\">";
        AppendEscaped(out, property.name);
        out += "</td><td class=\"v\">";
    }
    AppendEscaped(out, property.value);
    out += "</td></tr>";
    out += style_.newline;
}

void HtmlPageWriter::AppendLine(std::string& out, const char* text) const {
    out += text;
    out += style_.newline;
}

}  // namespace tovrin::corpus
