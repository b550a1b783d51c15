/*
 * Builds the export time as year, month and day joined by the culture's date separator, a space,
 * then hour, minute and second joined by its time separator, each number zero-padded.
 */
#include "analysis/export/internal/FormatExportTime.h"

namespace tovrin {

void AppendPadded(std::string& text, int number, int digits)
{
    // The sign goes before the padding zeros: -5 with two digits gives "-", then one "0", then
    // "5", so "-05".
    std::string digitsText = std::to_string(number < 0 ? -number : number);
    if (number < 0)
        text += '-';
    if (digitsText.size() < static_cast<std::size_t>(digits))
        text.append(static_cast<std::size_t>(digits) - digitsText.size(), '0');
    text += digitsText;
}

std::string FormatExportTime(const LocalDateTime& time, const Culture& culture)
{
    std::string text;
    AppendPadded(text, time.year, 4);
    text += culture.DateSeparator;
    AppendPadded(text, time.month, 2);
    text += culture.DateSeparator;
    AppendPadded(text, time.day, 2);
    text += ' ';
    AppendPadded(text, time.hour, 2);
    text += culture.TimeSeparator;
    AppendPadded(text, time.minute, 2);
    text += culture.TimeSeparator;
    AppendPadded(text, time.second, 2);
    return text;
}

}  // namespace tovrin
