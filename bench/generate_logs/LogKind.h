#pragma once

#include <span>
#include <string_view>

namespace tovrin::corpus {

// What sort of file one corpus entry is: a plain valid log, a valid log with an odd encoding or
// name, a broken log, or a file the scan must skip. The names appear in the manifest.
enum class LogKind {
    Valid,
    NoDataDump,          // page without the data dump element
    JsonTrailingComma,   // dump with a comma before a closing bracket
    JsonComment,         // dump with a /* */ or // comment
    JsonNumberValue,     // a "Value" written as a JSON number
    JsonTruncated,       // dump cut off in the middle
    JsonNull,            // dump is the literal null
    NullSection,         // a null in place of a section of "Overview", after valid sections
    NullProperty,        // a null in place of a property of a section's "Properties"
    UnclosedDataDump,    // opening data dump tag without a closing </script>
    EmptyDataDump,       // data dump element with nothing (or only blanks) inside
    Utf16LeBom,          // whole file UTF-16 little endian with a byte order mark; valid
    Utf8Bom,             // UTF-8 with a byte order mark; valid
    InvalidUtf8Byte,     // a stray Latin-1 byte inside a value; otherwise valid
    UpperCaseExtension,  // ".HTML" or ".Html"; valid
    ChassisBlanks,       // Chassis value with blanks around the code; valid
    IgnoredHidden,       // a log whose file name starts with "."; must be skipped
    IgnoredText,         // a log saved with a ".txt" name; must be skipped
};

std::string_view LogKindName(LogKind kind);
// Every kind except Valid, in the order above.
std::span<const LogKind> OddLogKinds();
// Files the scan must not read at all.
bool IsIgnoredKind(LogKind kind);
// Whether the file's data dump is well-formed JSON carrying the computer and OS sections, so the
// manifest can state the values a reader should find.
bool CarriesReadableData(LogKind kind);

}  // namespace tovrin::corpus
