/*
 * Maps each log kind to its manifest name and answers whether a kind is odd, ignored, or carries
 * readable data. The odd kinds sit in enum order in a constant array. OddLogKinds exposes that
 * array as a span, and AssignKinds shuffles it to decide the order of turns.
 */
#include "LogKind.h"

namespace tovrin::corpus {
namespace {

// Holds every enumerator except Valid; a kind left out of this array is never assigned to any
// file.
constexpr LogKind kOddKinds[] = {
    LogKind::NoDataDump,      LogKind::JsonTrailingComma, LogKind::JsonComment,
    LogKind::JsonNumberValue, LogKind::JsonTruncated,     LogKind::JsonNull,
    LogKind::NullSection,     LogKind::NullProperty,      LogKind::UnclosedDataDump,
    LogKind::EmptyDataDump,   LogKind::Utf16LeBom,        LogKind::Utf8Bom,
    LogKind::InvalidUtf8Byte, LogKind::UpperCaseExtension, LogKind::ChassisBlanks,
    LogKind::IgnoredHidden,   LogKind::IgnoredText,
};

}  // namespace

std::string_view LogKindName(LogKind kind) {
    switch (kind) {
        case LogKind::Valid: return "valid";
        case LogKind::NoDataDump: return "no-data-dump";
        case LogKind::JsonTrailingComma: return "json-trailing-comma";
        case LogKind::JsonComment: return "json-comment";
        case LogKind::JsonNumberValue: return "json-number-value";
        case LogKind::JsonTruncated: return "json-truncated";
        case LogKind::JsonNull: return "json-null";
        case LogKind::NullSection: return "null-section";
        case LogKind::NullProperty: return "null-property";
        case LogKind::UnclosedDataDump: return "unclosed-data-dump";
        case LogKind::EmptyDataDump: return "empty-data-dump";
        case LogKind::Utf16LeBom: return "utf16le-bom";
        case LogKind::Utf8Bom: return "utf8-bom";
        case LogKind::InvalidUtf8Byte: return "invalid-utf8-byte";
        case LogKind::UpperCaseExtension: return "upper-case-extension";
        case LogKind::ChassisBlanks: return "chassis-blanks";
        case LogKind::IgnoredHidden: return "ignored-hidden";
        case LogKind::IgnoredText: return "ignored-text";
    }
    // Reached only for a value outside the enumerators, such as a cast integer.
    return "unknown";
}

// The span views static storage, so it stays valid for the whole run.
std::span<const LogKind> OddLogKinds() { return kOddKinds; }

bool IsIgnoredKind(LogKind kind) { return kind == LogKind::IgnoredHidden || kind == LogKind::IgnoredText; }

// Kinds not listed, including the broken-dump and ignored kinds, return false, so a new kind
// counts as unreadable until it is added here.
bool CarriesReadableData(LogKind kind) {
    switch (kind) {
        case LogKind::Valid:
        case LogKind::JsonNumberValue:
        case LogKind::NullSection:
        case LogKind::NullProperty:
        case LogKind::Utf16LeBom:
        case LogKind::Utf8Bom:
        case LogKind::InvalidUtf8Byte:
        case LogKind::UpperCaseExtension:
        case LogKind::ChassisBlanks:
            return true;
        default:
            return false;
    }
}

}  // namespace tovrin::corpus
