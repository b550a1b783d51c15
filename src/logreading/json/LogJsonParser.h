#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "logreading/json/FlatLogData.h"

namespace tovrin {

// One strict, single-pass read of a data dump's JSON straight into the flat arrays of FlatLogData,
// with no document tree in between. Every value is checked against RFC 8259, including the values of keys that name no field;
// those are checked for syntax only, so a number of any size or a lone surrogate escape is fine
// there. A parser is used for one document.
class LogJsonParser {
public:
    // Whether a property of the usual plain form is read by its shortcut (the default) or by the
    // general steps like any other, so that tests can hold the two readings against each other.
    enum class PlainProperties { Shortcut, GeneralSteps };

    // Reads into out, which it resets first; false when the document breaks a rule (out then holds
    // an unspecified part of it).
    LogJsonParser(std::string_view json, int maxDepth, FlatLogData& out,
                  PlainProperties plainProperties = PlainProperties::Shortcut);

    [[nodiscard]] bool Parse();

private:
    using Text = FlatLogData::Text;

    [[nodiscard]] bool ReadLogData();
    [[nodiscard]] bool ReadSectionList(FlatLogData::List& list);
    [[nodiscard]] bool ReadSection(std::size_t section);
    template <typename Entry, typename ReadEntry>
    [[nodiscard]] bool ReadList(std::vector<Entry>& entries, FlatLogData::List& list, ReadEntry&& readEntry);
    [[nodiscard]] bool ReadPropertyRun(std::size_t property, FlatLogData::List& list);
    [[nodiscard]] bool ReadProperty(std::size_t property);
    const char* PlainPropertyEnd(const char* p, FlatLogData::PropertyEntry& entry) const;
    void NoteNameLead(FlatLogData::PropertyEntry& entry) const;
    [[nodiscard]] bool ReadText(Text& text);

    template <bool DecodeKeys, typename OnMember>
    [[nodiscard]] bool ReadObject(OnMember&& onMember);
    template <typename OnElement>
    [[nodiscard]] bool ReadArray(OnElement&& onElement);
    enum class Next { More, Closed, Broken };
    [[nodiscard]] bool Open();
    [[nodiscard]] bool CloseIfEmpty(char close);
    [[nodiscard]] Next AfterElement(char close);
    [[nodiscard]] bool SkipValue();
    [[nodiscard]] bool SkipString();
    [[nodiscard]] bool SkipNumber();
    [[nodiscard]] bool SkipLiteral(std::string_view literal);
    [[nodiscard]] bool ReadKey(std::string_view& key);
    [[nodiscard]] bool ReadTextString(Text& text);
    [[nodiscard]] bool DecodeEscapes(std::string& out);
    [[nodiscard]] bool DecodeEscape(std::string& out);
    [[nodiscard]] bool ReadHex4(char32_t& value);
    void SkipWhiteSpace();
    const char* SkipWhiteSpace(const char* p) const;
    bool At(char c) const { return p_ != end_ && *p_ == c; }
    bool StartsWith(const char* p, std::string_view prefix) const;
    Text JsonSlice(const char* begin, const char* end) const;

    const char* begin_;
    const char* p_;
    const char* end_;
    FlatLogData& out_;
    int depth_ = 0;
    int maxDepth_;
    PlainProperties plainProperties_;
    std::string keyBuffer_;  // keys that hold escapes, decoded
};

}  // namespace tovrin
