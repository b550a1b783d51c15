#pragma once

#include <string>
#include <string_view>

#include "logreading/LogReadResult.h"

namespace tovrin {

// One strict, single-pass read of a data dump's JSON straight into LogData, with no document tree in
// between. Every value is checked against RFC 8259, including the values of keys that name no field;
// those are checked for syntax only, so a number of any size or a lone surrogate escape is fine
// there. A parser is used for one document.
class LogJsonParser {
public:
    LogJsonParser(std::string_view json, int maxDepth);

    JsonReadResult Parse();

private:
    enum class Field { None, AppInfo, Overview, Title, Properties, Name, Value };

    [[nodiscard]] bool ReadLogData(LogData& data);
    [[nodiscard]] bool ReadSectionList(std::optional<LogData::SectionList>& list);
    [[nodiscard]] bool ReadSection(Section& section);
    [[nodiscard]] bool ReadPropertyList(std::optional<std::vector<std::optional<Property>>>& list);
    [[nodiscard]] bool ReadProperty(Property& property);
    [[nodiscard]] bool ReadText(std::optional<std::string>& text);

    template <bool DecodeKeys, typename OnMember>
    [[nodiscard]] bool ReadObject(OnMember&& onMember);
    template <typename OnElement>
    [[nodiscard]] bool ReadArray(OnElement&& onElement);
    [[nodiscard]] bool Open();
    [[nodiscard]] bool SkipValue();
    [[nodiscard]] bool SkipString();
    [[nodiscard]] bool SkipNumber();
    [[nodiscard]] bool SkipLiteral(std::string_view literal);
    [[nodiscard]] bool ReadKey(std::string_view& key);
    [[nodiscard]] bool ReadString(std::string& out);
    [[nodiscard]] bool DecodeEscapes(std::string& out);
    [[nodiscard]] bool DecodeEscape(std::string& out);
    [[nodiscard]] bool ReadHex4(char32_t& value);
    void SkipWhiteSpace();
    bool At(char c) const { return p_ != end_ && *p_ == c; }

    const char* p_;
    const char* end_;
    int depth_ = 0;
    int maxDepth_;
    std::string keyBuffer_;  // keys that hold escapes, decoded
};

}  // namespace tovrin
