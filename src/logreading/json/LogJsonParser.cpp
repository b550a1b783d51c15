#include "logreading/json/LogJsonParser.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tovrin {

namespace {

#ifdef __SSE2__
// Of the 16 bytes at p, as bit masks: the quotes, and the other bytes that end a run of plain
// string content (backslashes, and control characters, which RFC 8259 forbids unescaped).
struct StringBytes {
    unsigned Quotes;
    unsigned Others;
};

StringBytes StringBytesAt(const char* p)
{
    const __m128i below20 = _mm_set1_epi8(0x1F);
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(chunk, below20), below20);
    return {static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('"')))),
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\\')), control)))};
}
#endif

bool EndsPlainRun(unsigned char c)
{
    return c == '"' || c == '\\' || c < 0x20;
}

// The first byte at or after p that ends a run of plain string content: a quote, a backslash or a
// control character; end when there is none.
const char* FindStringSpecial(const char* p, const char* end)
{
#ifdef __SSE2__
    for (; end - p >= 16; p += 16) {
        const StringBytes bytes = StringBytesAt(p);
        if (const unsigned special = bytes.Quotes | bytes.Others; special != 0)
            return p + __builtin_ctz(special);
    }
#endif
    while (p != end && !EndsPlainRun(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

// The closing quote of string content at p that holds no backslash and no control character, or
// nothing. The position comes from the quotes alone: the other checks only decide a branch, which
// the processor predicts, and stay off the chain of positions from one text to the next.
const char* PlainStringEnd(const char* p, const char* end)
{
#ifdef __SSE2__
    for (; end - p >= 16; p += 16) {
        const StringBytes bytes = StringBytesAt(p);
        if (bytes.Quotes != 0) {
            const unsigned beforeQuote = (bytes.Quotes & (0u - bytes.Quotes)) - 1;
            if ((bytes.Others & beforeQuote) != 0)
                return nullptr;
            return p + __builtin_ctz(bytes.Quotes);
        }
        if (bytes.Others != 0)
            return nullptr;
    }
#endif
    p = FindStringSpecial(p, end);
    return p != end && *p == '"' ? p : nullptr;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
}

// Whether a decoded key names the field, ignoring case by the simple upper-case mapping of each
// character. The field names are ASCII; besides ASCII letters only dotless i (U+0131) and long s
// (U+017F) map onto one of them.
bool KeyNames(std::string_view key, std::string_view field)
{
    if (key == field)
        return true;
    std::size_t j = 0;
    for (std::size_t i = 0; i < key.size(); ++j) {
        if (j == field.size())
            return false;
        char upper;
        if (static_cast<unsigned char>(key[i]) < 0x80) {
            upper = AsciiUpper(key[i]);
            ++i;
        } else if (key.substr(i, 2) == "\u0131") {
            upper = 'I';
            i += 2;
        } else if (key.substr(i, 2) == "\u017F") {
            upper = 'S';
            i += 2;
        } else {
            return false;
        }
        if (upper != AsciiUpper(field[j]))
            return false;
    }
    return j == field.size();
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        const char bytes[] = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        out.append(bytes, 2);
    } else if (c < 0x10000) {
        const char bytes[] = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                              static_cast<char>(0x80 | (c & 0x3F))};
        out.append(bytes, 3);
    } else {
        const char bytes[] = {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                              static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
        out.append(bytes, 4);
    }
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsHighSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

LogJsonParser::LogJsonParser(std::string_view json, int maxDepth, FlatLogData& out, PlainProperties plainProperties)
    : begin_(json.data()), p_(json.data()), end_(json.data() + json.size()), out_(out), maxDepth_(maxDepth),
      plainProperties_(plainProperties)
{
    out_.Reset(json);
}

bool LogJsonParser::Parse()
{
    SkipWhiteSpace();
    bool ok = false;
    if (At('n')) {
        ok = SkipLiteral("null");
        out_.null_ = true;
    } else if (At('{')) {
        ok = ReadLogData();
    }
    SkipWhiteSpace();
    return ok && p_ == end_;
}

bool LogJsonParser::ReadLogData()
{
    return ReadObject<true>([&](std::string_view key) {
        if (KeyNames(key, "AppInfo"))
            return ReadSectionList(out_.appInfo_);
        if (KeyNames(key, "Overview"))
            return ReadSectionList(out_.overview_);
        return SkipValue();
    });
}

bool LogJsonParser::ReadSectionList(FlatLogData::List& list)
{
    return ReadList(out_.sections_, list, [&](std::size_t section) { return ReadSection(section); });
}

bool LogJsonParser::ReadSection(std::size_t section)
{
    return ReadObject<true>([&](std::string_view key) {
        if (KeyNames(key, "Title"))
            return ReadText(out_.sections_[section].Title);
        if (KeyNames(key, "Properties")) {
            FlatLogData::List properties;
            const bool read = ReadList(out_.properties_, properties,
                                       [&](std::size_t property) { return ReadPropertyRun(property, properties); });
            out_.sections_[section].Properties = properties;
            return read;
        }
        return SkipValue();
    });
}

// A list value: null leaves the list absent; an array adds its elements to the entries (a null
// element as an absent entry, an object through readEntry) and the list points at them. A list read
// again replaces the earlier one: its elements are added anew.
template <typename Entry, typename ReadEntry>
bool LogJsonParser::ReadList(std::vector<Entry>& entries, FlatLogData::List& list, ReadEntry&& readEntry)
{
    if (At('n')) {
        list = {};
        return SkipLiteral("null");
    }
    if (!At('['))
        return false;
    list = {true, entries.size(), 0};
    return ReadArray([&] {
        const std::size_t entry = entries.size();
        entries.emplace_back();
        ++list.Count;
        if (At('n'))
            return SkipLiteral("null");
        if (!At('{'))
            return false;
        entries[entry].Present = true;
        return readEntry(entry);
    });
}

// The property element at `property` and, while the next element is a plain property as well,
// that one too: a list's run of plain properties is read in one loop that keeps its place in a
// register, where the general steps store p_ and load it again between calls, each time on the
// critical path. p_ ends after the last element read, before the separator that follows it.
bool LogJsonParser::ReadPropertyRun(std::size_t property, FlatLogData::List& list)
{
    const char* end = PlainPropertyEnd(p_, out_.properties_[property]);
    if (end == nullptr) {
        if (!ReadProperty(property))
            return false;
        NoteNameLead(out_.properties_[property]);
        return true;
    }
    for (;;) {
        const char* next = SkipWhiteSpace(end);
        if (next == end_ || *next != ',')
            break;
        next = SkipWhiteSpace(next + 1);
        if (next == end_ || *next != '{')
            break;
        FlatLogData::PropertyEntry& entry = out_.properties_.emplace_back();
        const char* const after = PlainPropertyEnd(next, entry);
        if (after == nullptr) {
            out_.properties_.pop_back();
            break;
        }
        entry.Present = true;
        ++list.Count;
        end = after;
    }
    p_ = end;
    return true;
}

bool LogJsonParser::ReadProperty(std::size_t property)
{
    return ReadObject<true>([&](std::string_view key) {
        if (KeyNames(key, "Name"))
            return ReadText(out_.properties_[property].Name);
        if (KeyNames(key, "Value"))
            return ReadText(out_.properties_[property].Value);
        return SkipValue();
    });
}

// {"Name": "…", "Value": "…"} at p: the two keys in this order and written so, the texts without
// escapes, white space anywhere between. Nearly every property of a log has this form. Its key
// positions are foreseen instead of found, so only the two texts are scanned, and the processor
// runs ahead through the checks; the general reading gives the same entry. Returns the end of the
// object, or nothing (the entry untouched) for any other form, which is left to the general reading.
const char* LogJsonParser::PlainPropertyEnd(const char* p, FlatLogData::PropertyEntry& entry) const
{
    if (plainProperties_ == PlainProperties::GeneralSteps || depth_ >= maxDepth_)
        return nullptr;
    ++p;
    const auto expect = [&](std::string_view token) {
        p = SkipWhiteSpace(p);
        if (!StartsWith(p, token))
            return false;
        p += token.size();
        return true;
    };
    const auto text = [&](Text& slice) {
        if (!expect("\""))
            return false;
        const char* const end = PlainStringEnd(p, end_);
        if (end == nullptr)
            return false;
        slice = JsonSlice(p, end);
        p = end + 1;
        return true;
    };
    Text name, value;
    if (!expect("\"Name\"") || !expect(":") || !text(name) || !expect(",") || !expect("\"Value\"") || !expect(":")
        || !text(value) || !expect("}"))
        return nullptr;
    entry.Name = name;
    entry.Value = value;
    entry.NameLead = name.Length != 0 ? begin_[name.Offset] : '\0';
    return p;
}

void LogJsonParser::NoteNameLead(FlatLogData::PropertyEntry& entry) const
{
    const std::optional<std::string_view> name = out_.View(entry.Name);
    entry.NameLead = name && !name->empty() ? name->front() : '\0';
}

bool LogJsonParser::StartsWith(const char* p, std::string_view prefix) const
{
    return static_cast<std::size_t>(end_ - p) >= prefix.size() && std::memcmp(p, prefix.data(), prefix.size()) == 0;
}

LogJsonParser::Text LogJsonParser::JsonSlice(const char* begin, const char* end) const
{
    return {static_cast<std::size_t>(begin - begin_), static_cast<std::size_t>(end - begin), Text::Source::Json};
}

bool LogJsonParser::ReadText(Text& text)
{
    if (At('n')) {
        text = {};
        return SkipLiteral("null");
    }
    if (!At('"'))
        return false;
    return ReadTextString(text);
}

// p_ is at "{". onMember is called with p_ at the member's value and must consume it.
template <bool DecodeKeys, typename OnMember>
bool LogJsonParser::ReadObject(OnMember&& onMember)
{
    if (!Open())
        return false;
    if (CloseIfEmpty('}'))
        return true;
    for (;;) {
        if (!At('"'))
            return false;
        std::string_view key;
        if constexpr (DecodeKeys) {
            if (!ReadKey(key))
                return false;
        } else {
            if (!SkipString())
                return false;
        }
        SkipWhiteSpace();
        if (!At(':'))
            return false;
        ++p_;
        SkipWhiteSpace();
        if (!onMember(key))
            return false;
        if (const Next next = AfterElement('}'); next != Next::More)
            return next == Next::Closed;
    }
}

// p_ is at "[". onElement is called with p_ at each element and must consume it.
template <typename OnElement>
bool LogJsonParser::ReadArray(OnElement&& onElement)
{
    if (!Open())
        return false;
    if (CloseIfEmpty(']'))
        return true;
    for (;;) {
        if (!onElement())
            return false;
        if (const Next next = AfterElement(']'); next != Next::More)
            return next == Next::Closed;
    }
}

// After "{" or "[": closes the container at once when it is empty.
bool LogJsonParser::CloseIfEmpty(char close)
{
    SkipWhiteSpace();
    if (!At(close))
        return false;
    ++p_;
    --depth_;
    return true;
}

// After a member or an element: a comma (another must follow; a trailing comma then fails in the
// caller), the closing bracket, or anything else, which breaks the document.
LogJsonParser::Next LogJsonParser::AfterElement(char close)
{
    SkipWhiteSpace();
    if (At(',')) {
        ++p_;
        SkipWhiteSpace();
        return Next::More;
    }
    if (!At(close))
        return Next::Broken;
    ++p_;
    --depth_;
    return Next::Closed;
}

bool LogJsonParser::Open()
{
    if (++depth_ > maxDepth_)
        return false;
    ++p_;
    return true;
}

bool LogJsonParser::SkipValue()
{
    if (p_ == end_)
        return false;
    switch (*p_) {
    case '{':
        return ReadObject<false>([&](std::string_view) { return SkipValue(); });
    case '[':
        return ReadArray([&] { return SkipValue(); });
    case '"':
        return SkipString();
    case 't':
        return SkipLiteral("true");
    case 'f':
        return SkipLiteral("false");
    case 'n':
        return SkipLiteral("null");
    default:
        return SkipNumber();
    }
}

bool LogJsonParser::SkipLiteral(std::string_view literal)
{
    if (static_cast<std::size_t>(end_ - p_) < literal.size()
        || std::memcmp(p_, literal.data(), literal.size()) != 0)
        return false;
    p_ += literal.size();
    return true;
}

// RFC 8259's number grammar, checked on the text without converting it: a skipped number may be of
// any size or precision.
bool LogJsonParser::SkipNumber()
{
    if (At('-'))
        ++p_;
    if (At('0')) {
        ++p_;
    } else if (p_ != end_ && IsDigit(*p_)) {
        while (p_ != end_ && IsDigit(*p_))
            ++p_;
    } else {
        return false;
    }
    if (At('.')) {
        ++p_;
        if (p_ == end_ || !IsDigit(*p_))
            return false;
        while (p_ != end_ && IsDigit(*p_))
            ++p_;
    }
    if (At('e') || At('E')) {
        ++p_;
        if (At('+') || At('-'))
            ++p_;
        if (p_ == end_ || !IsDigit(*p_))
            return false;
        while (p_ != end_ && IsDigit(*p_))
            ++p_;
    }
    return true;
}

// A string that is only checked: escapes must be well formed, but a lone surrogate escape is
// valid JSON and passes.
bool LogJsonParser::SkipString()
{
    ++p_;
    for (;;) {
        p_ = FindStringSpecial(p_, end_);
        if (p_ == end_ || static_cast<unsigned char>(*p_) < 0x20)
            return false;
        if (*p_ == '"') {
            ++p_;
            return true;
        }
        ++p_;
        if (p_ == end_)
            return false;
        switch (*p_++) {
        case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
            break;
        case 'u': {
            char32_t unit;
            if (!ReadHex4(unit))
                return false;
            break;
        }
        default:
            return false;
        }
    }
}

// A key decoded for matching; a key without escapes is not copied.
bool LogJsonParser::ReadKey(std::string_view& key)
{
    const char* start = ++p_;
    p_ = FindStringSpecial(p_, end_);
    if (At('"')) {
        key = std::string_view(start, static_cast<std::size_t>(p_ - start));
        ++p_;
        return true;
    }
    keyBuffer_.assign(start, static_cast<std::size_t>(p_ - start));
    if (!DecodeEscapes(keyBuffer_))
        return false;
    key = keyBuffer_;
    return true;
}

// A text without escapes stays a slice of the JSON text; one with escapes is decoded into the
// shared buffer.
bool LogJsonParser::ReadTextString(Text& text)
{
    const char* start = ++p_;
    p_ = FindStringSpecial(p_, end_);
    if (At('"')) {
        text = JsonSlice(start, p_);
        ++p_;
        return true;
    }
    std::string& decoded = out_.decoded_;
    const std::size_t offset = decoded.size();
    decoded.append(start, static_cast<std::size_t>(p_ - start));
    if (!DecodeEscapes(decoded))
        return false;
    text = {offset, decoded.size() - offset, Text::Source::Decoded};
    return true;
}

// p_ is at the first special byte of a string's content: decodes the rest of it, appending to out,
// and consumes the closing quote.
bool LogJsonParser::DecodeEscapes(std::string& out)
{
    for (;;) {
        if (p_ == end_ || static_cast<unsigned char>(*p_) < 0x20)
            return false;
        if (*p_ == '"') {
            ++p_;
            return true;
        }
        ++p_;
        if (!DecodeEscape(out))
            return false;
        const char* run = p_;
        p_ = FindStringSpecial(p_, end_);
        out.append(run, static_cast<std::size_t>(p_ - run));
    }
}

// p_ is just past a backslash.
bool LogJsonParser::DecodeEscape(std::string& out)
{
    if (p_ == end_)
        return false;
    switch (*p_++) {
    case '"': out.push_back('"'); return true;
    case '\\': out.push_back('\\'); return true;
    case '/': out.push_back('/'); return true;
    case 'b': out.push_back('\b'); return true;
    case 'f': out.push_back('\f'); return true;
    case 'n': out.push_back('\n'); return true;
    case 'r': out.push_back('\r'); return true;
    case 't': out.push_back('\t'); return true;
    case 'u': break;
    default: return false;
    }
    char32_t unit;
    if (!ReadHex4(unit))
        return false;
    if (IsLowSurrogate(unit))
        return false;
    if (IsHighSurrogate(unit)) {
        // A text must be valid Unicode: the high surrogate needs its low one, written as an escape.
        char32_t low;
        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
            return false;
        p_ += 2;
        if (!ReadHex4(low) || !IsLowSurrogate(low))
            return false;
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, unit);
    return true;
}

bool LogJsonParser::ReadHex4(char32_t& value)
{
    if (end_ - p_ < 4)
        return false;
    value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = HexValue(p_[i]);
        if (digit < 0)
            return false;
        value = (value << 4) | static_cast<char32_t>(digit);
    }
    p_ += 4;
    return true;
}

void LogJsonParser::SkipWhiteSpace()
{
    p_ = SkipWhiteSpace(p_);
}

const char* LogJsonParser::SkipWhiteSpace(const char* p) const
{
    while (p != end_ && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
        ++p;
    return p;
}

}  // namespace tovrin
