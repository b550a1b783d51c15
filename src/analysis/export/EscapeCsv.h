#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovrin {

// One CSV field: an absent or empty text gives an empty field (nothing between the commas); any
// other text is put in double quotes with every inner double quote doubled. Nothing else changes:
// commas, line breaks, tabs and blanks at either end stay as they are, inside the quotes.
std::string EscapeCsv(std::optional<std::string_view> text);

// Appends EscapeCsv(text) to a line being built, without a string of its own.
void AppendCsvField(std::string& line, std::string_view text);

// The length of EscapeCsv(text).
std::size_t CsvFieldLength(std::string_view text);

// Writes EscapeCsv(text) at out, which has room for CsvFieldLength(text) bytes (2 * size + 2 is
// always enough); returns the end of what it wrote. For builders that keep a buffer of their own.
char* PutCsvField(char* out, std::string_view text);

// Writes the text with every double quote doubled, what goes between the quotes of a non-empty
// field, at out, which has room for 2 * size bytes; returns the end of what it wrote.
char* PutEscapedText(char* out, std::string_view text);

}  // namespace tovrin
