#pragma once

#include <cstddef>
#include <string>

#include "LogDocument.h"
#include "PageStyle.h"

namespace tovrin::corpus {

// Writes a log's data as the JSON document of the data dump:
// {"AppInfo":[sections],"Overview":[sections]}, each section {"Title":..,"Properties":[{"Name":..,"Value":..}]}.
class JsonDumpWriter {
public:
    explicit JsonDumpWriter(const PageStyle& style);

    std::string Write(const LogDocument& document) const;
    // The bytes one more property adds to the dump, not counting escapes; used to size a log.
    std::size_t PropertyBytes(const LogProperty& property) const;

    // RFC 8259 string escaping. "</" is written as "<\/" so that no value can end the script
    // element early; non-ASCII bytes are copied as they are.
    static void AppendEscaped(std::string& out, const std::string& text);

private:
    void AppendSectionList(std::string& out, const char* key, const std::vector<LogSection>& sections,
                           bool last) const;
    void AppendSection(std::string& out, const LogSection& section, int depth) const;
    void AppendProperty(std::string& out, const LogProperty& property, int depth) const;
    void AppendBreak(std::string& out, int depth) const;
    void AppendInlineBlank(std::string& out) const;
    const char* Colon() const;

    const PageStyle& style_;
    std::size_t propertyOverhead_;
};

}  // namespace tovrin::corpus
