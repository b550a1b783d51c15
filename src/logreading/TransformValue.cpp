/*
 * Turns one property's raw value into the text the program shows: the name and value are trimmed,
 * and a value that parses as an integer in the culture's form is decoded for Chassis, Domain Role
 * and RAM, while a value that does not is decoded for Join Type's true/false word. Codes outside a
 * table's range give a labelled fallback such as Undefined(n); every other name, and every value
 * that fits none of these forms, comes back as the trimmed value. Join Type with an integer value
 * therefore stays as it is. TransformDecodesName reports the same four names the decoders compare
 * against.
 */
#include "logreading/TransformValue.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "logreading/text/NumberFormat.h"
#include "logreading/text/UnicodeText.h"

namespace tovrin {

namespace {

// The names whose values are decoded.
constexpr std::string_view kChassis = "Chassis";
constexpr std::string_view kDomainRole = "Domain Role";
constexpr std::string_view kRam = "RAM";
constexpr std::string_view kJoinType = "Join Type";

// Enclosure types 1 to 36, numbered as the SMBIOS system-enclosure types.
constexpr std::array<std::string_view, 36> kChassisLabels = {
    "Other",
    "Unknown",
    "Desktop",
    "Low Profile Desktop",
    "Pizza Box",
    "Mini Tower",
    "Tower",
    "Portable",
    "Laptop",
    "Notebook",
    "Hand Held",
    "Docking Station",
    "All in One",
    "Sub Notebook",
    "Space-saving",
    "Lunch Box",
    "Main System Chassis",
    "Expansion Chassis",
    "SubChassis",
    "Bus Expansion Chassis",
    "Peripheral Chassis",
    "Storage Chassis",
    "Rack Mount Chassis",
    "Sealed-case PC",
    "Multi-system Chassis",
    "CompactPCI",
    "AdvancedTCA",
    "Blade",
    "Blade Enclosure",
    "Tablet",
    "Convertible",
    "Detachable",
    "IoT Gateway",
    "Embedded System",
    "Mini PC",
    "Stick PC",
};

// Domain roles 0 to 5.
constexpr std::array<std::string_view, 6> kDomainRoleLabels = {
    "Standalone Workstation",
    "Member Workstation",
    "Standalone Server",
    "Member Server",
    "Backup Domain Controller",
    "Primary Domain Controller",
};

// A unit's label and how many decimals a size in it is shown with.
struct MemoryUnit {
    std::string_view Name;
    int Decimals;
};

// In scaling order, each 1024 times the one before; there is nothing above TB.
constexpr std::array<MemoryUnit, 5> kMemoryUnits = {{
    {"Bytes", 1},
    {"KB", 1},
    {"MB", 1},
    {"GB", 2},
    {"TB", 2},
}};

// Codes start at 1, so code 3 picks index 2, Desktop; 0, 37 and negative codes give Undefined(n),
// with n in the culture's general integer form.
std::string ChassisText(std::int64_t code, const Culture& culture)
{
    if (code >= 1 && code <= static_cast<std::int64_t>(kChassisLabels.size()))
        return std::string(kChassisLabels[static_cast<std::size_t>(code - 1)]);
    return "Undefined(" + FormatGeneralInteger(code, culture) + ")";
}

// Roles start at 0, so 5 is the last label and 6 gives Unknown Role(6).
std::string DomainRoleText(std::int64_t code, const Culture& culture)
{
    if (code >= 0 && code < static_cast<std::int64_t>(kDomainRoleLabels.size()))
        return std::string(kDomainRoleLabels[static_cast<std::size_t>(code)]);
    return "Unknown Role(" + FormatGeneralInteger(code, culture) + ")";
}

// Divides by 1024 until the size drops below it or TB is reached. For 1536 bytes: one division
// gives 1.5 in KB with one decimal, so an English-style culture shows 1.5 KB (1,536 bytes); 512
// bytes stays in Bytes as 512.0 Bytes (512 bytes), and a negative count never scales.
std::string MemorySizeText(std::int64_t bytes, const Culture& culture)
{
    // Dividing by 1024 is exact in binary, so the rounding below sees the true quotient of the double.
    auto size = static_cast<double>(bytes);
    std::size_t unit = 0;
    // Stops at TB even when the size is still 1024 or more, so a larger count shows as thousands
    // of TB.
    while (size >= 1024 && unit + 1 < kMemoryUnits.size()) {
        size /= 1024;
        ++unit;
    }
    const MemoryUnit& chosen = kMemoryUnits[unit];
    return FormatFixed(size, chosen.Decimals, culture) + " " + std::string(chosen.Name) + " ("
        + FormatGroupedInteger(bytes, culture) + " bytes)";
}

// Only the three coded names are decoded; an integer under any other name, Join Type included,
// comes back as its trimmed text, not reformatted.
std::string DecodeInteger(std::optional<std::string_view> name, std::string_view value, std::int64_t number,
                          const Culture& culture)
{
    if (name == kChassis)
        return ChassisText(number, culture);
    if (name == kDomainRole)
        return DomainRoleText(number, culture);
    if (name == kRam)
        return MemorySizeText(number, culture);
    return std::string(value);
}

// The word must be given in lower case; only A to Z are folded, so any other byte must match
// exactly.
bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lowerCaseWord)
{
    if (text.size() != lowerCaseWord.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != lowerCaseWord[i])
            return false;
    }
    return true;
}

// Removes NULs and Unicode white space from both ends in any mix, one character per step, so a
// flag padded as NUL, space, true, space, NUL reduces to true.
std::string_view TrimWhiteSpaceAndNul(std::string_view text)
{
    for (;;) {
        if (text.starts_with('\0'))
            text.remove_prefix(1);
        else if (const std::size_t n = LeadingWhiteSpaceLength(text))
            text.remove_prefix(n);
        else
            break;
    }
    for (;;) {
        if (text.ends_with('\0'))
            text.remove_suffix(1);
        else if (const std::size_t n = TrailingWhiteSpaceLength(text))
            text.remove_suffix(n);
        else
            break;
    }
    return text;
}

// Tries the text as it is first, so an unpadded flag needs no trimming.
std::optional<bool> ReadTrueFalseWord(std::string_view text)
{
    if (EqualsIgnoringAsciiCase(text, "true"))
        return true;
    if (EqualsIgnoringAsciiCase(text, "false"))
        return false;
    return std::nullopt;
}

// "true" or "false" in any ASCII case; a flag padded with NULs still counts.
std::optional<bool> ReadTrueFalse(std::string_view text)
{
    if (const auto flag = ReadTrueFalseWord(text))
        return flag;
    // Nothing of four characters or fewer can become "true" or "false" by losing padding.
    if (text.size() <= 4)
        return std::nullopt;
    return ReadTrueFalseWord(TrimWhiteSpaceAndNul(text));
}

std::string DecodeText(std::optional<std::string_view> name, std::string_view value)
{
    // An unrecognised word, such as yes, leaves the Join Type value as it is.
    if (name == kJoinType) {
        if (const auto isDomainMember = ReadTrueFalse(value))
            return *isDomainMember ? "Domain" : "Workgroup";
    }
    return std::string(value);
}

}  // namespace

std::string TransformValue(std::optional<std::string_view> name, std::optional<std::string_view> value,
                           const Culture& culture)
{
    // An absent value and one of only white space both give the empty text.
    if (!value)
        return {};
    const std::string_view valueText = TrimUnicodeWhiteSpace(*value);
    if (valueText.empty())
        return {};
    // The name is trimmed too, so a padded RAM still matches; an absent name compares unequal to
    // all four names.
    if (name)
        name = TrimUnicodeWhiteSpace(*name);
    // A value that fails the culture's integer parse goes to DecodeText, so a coded name with a
    // non-integer value comes back trimmed.
    if (const auto number = ParseCultureInteger(valueText, culture))
        return DecodeInteger(name, valueText, *number, culture);
    return DecodeText(name, valueText);
}

// Has to list exactly the names the decoders compare against: a decoded name missing here would
// let callers show the raw trimmed value instead of its label.
bool TransformDecodesName(std::string_view trimmedName)
{
    return trimmedName == kChassis || trimmedName == kDomainRole || trimmedName == kRam || trimmedName == kJoinType;
}

}  // namespace tovrin
