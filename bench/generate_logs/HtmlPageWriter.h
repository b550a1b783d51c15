#pragma once

#include <cstddef>
#include <string>

#include "LogDocument.h"
#include "PageStyle.h"

namespace tovrin::corpus {

// Writes the whole HTML page of a log: the human-readable tables, one per section, other script
// elements, and the data dump element holding the JSON text it is given.
class HtmlPageWriter {
public:
    explicit HtmlPageWriter(const PageStyle& style);

    std::string Write(const LogDocument& document, const std::string& dumpJson) const;
    // The bytes one more property adds to the tables, not counting escapes; used to size a log.
    std::size_t PropertyBytes(const LogProperty& property) const;

    static void AppendEscaped(std::string& out, const std::string& text);

private:
    void AppendHead(std::string& out, const LogDocument& document, const std::string& dumpJson) const;
    void AppendBody(std::string& out, const LogDocument& document, const std::string& dumpJson) const;
    void AppendOtherScripts(std::string& out) const;
    void AppendDataDump(std::string& out, const std::string& dumpJson) const;
    void AppendSectionTable(std::string& out, const LogSection& section) const;
    void AppendRow(std::string& out, const LogProperty& property) const;
    void AppendLine(std::string& out, const char* text) const;

    const PageStyle& style_;
    std::size_t propertyOverhead_;
};

}  // namespace tovrin::corpus
