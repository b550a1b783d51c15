#include "logreading/files/LogFileReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

#include "logreading/files/LogFile.h"
#include "logreading/text/UnicodeText.h"

namespace tovrin {

namespace {

enum class Encoding { Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

struct DetectedEncoding {
    Encoding encoding;
    std::size_t markLength;
};

constexpr char32_t kReplacement = 0xFFFD;

DetectedEncoding DetectEncoding(std::string_view bytes)
{
    using namespace std::literals;
    if (bytes.starts_with("\xEF\xBB\xBF"sv))
        return {Encoding::Utf8, 3};
    // Before UTF-16 LE: its mark is a prefix of this one.
    if (bytes.starts_with("\xFF\xFE\0\0"sv))
        return {Encoding::Utf32Le, 4};
    if (bytes.starts_with("\xFE\xFF"sv))
        return {Encoding::Utf16Be, 2};
    if (bytes.starts_with("\xFF\xFE"sv))
        return {Encoding::Utf16Le, 2};
    if (bytes.starts_with("\0\0\xFE\xFF"sv))
        return {Encoding::Utf32Be, 4};
    return {Encoding::Utf8, 0};
}

// An upper bound of the UTF-8 length of `size` bytes of the encoding, replacements included.
std::size_t MaxUtf8Length(Encoding encoding, std::size_t size)
{
    if (size > std::numeric_limits<std::size_t>::max() / 4)
        throw std::bad_alloc();
    switch (encoding) {
    case Encoding::Utf8:
        return MaxRepairedUtf8Length(size);
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        return size / 2 * 3 + 3;  // A unit gives at most three bytes, an odd last byte U+FFFD.
    default:
        return size + 3;  // A unit gives at most four bytes, a partial last unit U+FFFD.
    }
}

// Makes room for `size` bytes plus the padding, keeping the first `keep` bytes. Grows by doubling
// so that a reader fed ever larger files reallocates only a few times; never shrinks.
void Reserve(std::unique_ptr<char[]>& buffer, std::size_t& capacity, std::size_t size,
             std::size_t keep)
{
    if (buffer && size <= capacity)
        return;
    constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max() - LogFileReader::Padding;
    if (size > kMax)
        throw std::bad_alloc();
    const std::size_t doubled = capacity <= kMax / 2 ? capacity * 2 : kMax;
    const std::size_t grown = std::max({size, doubled, LogFileReader::InitialCapacity});
    // Not value-initialised: zeroing megabytes that the next read overwrites anyway is wasted work.
    std::unique_ptr<char[]> bigger(new char[grown + LogFileReader::Padding]);
    if (keep != 0)
        std::memcpy(bigger.get(), buffer.get(), keep);
    buffer = std::move(bigger);
    capacity = grown;
}

std::string_view PaddedView(char* data, std::size_t size)
{
    std::memset(data + size, 0, LogFileReader::Padding);
    return {data, size};
}

template <bool BigEndian>
char32_t LoadUnit16(const unsigned char* p)
{
    return BigEndian ? char32_t{p[0]} << 8 | p[1] : char32_t{p[1]} << 8 | p[0];
}

template <bool BigEndian>
char32_t LoadUnit32(const unsigned char* p)
{
    return BigEndian ? char32_t{p[0]} << 24 | char32_t{p[1]} << 16 | char32_t{p[2]} << 8 | p[3]
                     : char32_t{p[3]} << 24 | char32_t{p[2]} << 16 | char32_t{p[1]} << 8 | p[0];
}

bool IsSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// Copies the run of ASCII units at `p`, eight at a time: markup is mostly ASCII, and unit by unit
// the conversion runs at a fraction of the speed. Returns where the run ends, or where fewer than
// eight units are left.
template <bool BigEndian>
const unsigned char* CopyAsciiUnits16(const unsigned char* p, const unsigned char* end, char*& out)
{
    constexpr int kUnits = 8;
    while (end - p >= 2 * kUnits) {
        char32_t any = 0;
        for (int i = 0; i < kUnits; ++i)
            any |= LoadUnit16<BigEndian>(p + 2 * i);
        if (any >= 0x80)
            break;
        for (int i = 0; i < kUnits; ++i)
            out[i] = static_cast<char>(p[2 * i + (BigEndian ? 1 : 0)]);
        out += kUnits;
        p += 2 * kUnits;
    }
    return p;
}

template <bool BigEndian>
char* ConvertUtf16(std::string_view bytes, char* out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + (bytes.size() & ~std::size_t{1});
    while (p != end) {
        p = CopyAsciiUnits16<BigEndian>(p, end, out);
        if (p == end)
            break;
        const char32_t unit = LoadUnit16<BigEndian>(p);
        p += 2;
        if (!IsSurrogate(unit)) {
            out = AppendUtf8(out, unit);
            continue;
        }
        const char32_t low = unit <= 0xDBFF && p != end ? LoadUnit16<BigEndian>(p) : 0;
        if (low >= 0xDC00 && low <= 0xDFFF) {
            p += 2;
            out = AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else {
            // A lone surrogate; the unit after it, if any, is decoded on its own.
            out = AppendUtf8(out, kReplacement);
        }
    }
    if (bytes.size() % 2 != 0)
        out = AppendUtf8(out, kReplacement);
    return out;
}

template <bool BigEndian>
char* ConvertUtf32(std::string_view bytes, char* out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + (bytes.size() & ~std::size_t{3});
    for (; p != end; p += 4) {
        const char32_t c = LoadUnit32<BigEndian>(p);
        out = AppendUtf8(out, c > 0x10FFFF || IsSurrogate(c) ? kReplacement : c);
    }
    if (bytes.size() % 4 != 0)
        out = AppendUtf8(out, kReplacement);
    return out;
}

char* ConvertToUtf8(Encoding encoding, std::string_view bytes, char* out)
{
    switch (encoding) {
    case Encoding::Utf8: return RepairUtf8(bytes, out);
    case Encoding::Utf16Le: return ConvertUtf16<false>(bytes, out);
    case Encoding::Utf16Be: return ConvertUtf16<true>(bytes, out);
    case Encoding::Utf32Le: return ConvertUtf32<false>(bytes, out);
    case Encoding::Utf32Be: return ConvertUtf32<true>(bytes, out);
    }
    return out;
}

// The bytes converted to UTF-8 into the buffer, which grows as needed.
std::string_view ConvertInto(Encoding encoding, std::string_view bytes, std::unique_ptr<char[]>& buffer,
                             std::size_t& capacity)
{
    Reserve(buffer, capacity, MaxUtf8Length(encoding, bytes.size()), 0);
    const char* const end = ConvertToUtf8(encoding, bytes, buffer.get());
    return PaddedView(buffer.get(), static_cast<std::size_t>(end - buffer.get()));
}

// Makes room for `size` bytes plus the padding in a buffer about to be filled afresh: the kept
// buffer if it is large enough, else a new one of about that size. While buffers are small, the
// new one takes twice the old capacity if that is at most 1 MiB past the size: a reader fed ever
// larger small files then reallocates a few times, not at each new largest file (each new buffer
// costs page faults and leaves a freed one behind in the allocator). A large file gets a buffer of
// its size and at most 1 MiB more, pages that are never written. The old buffer is freed first:
// its bytes are not needed, and the two are never held at once.
void ReserveForSize(std::unique_ptr<char[]>& buffer, std::size_t& capacity, std::size_t size)
{
    if (buffer && size <= capacity)
        return;
    constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max() - LogFileReader::Padding;
    constexpr std::size_t kSlack = 1024 * 1024;
    if (size > kMax)
        throw std::bad_alloc();
    const std::size_t doubled = capacity <= kMax / 2 ? capacity * 2 : kMax;
    const std::size_t slack = size <= kMax - kSlack ? size + kSlack : kMax;
    const std::size_t wanted =
        std::max({size, std::min(doubled, slack), LogFileReader::InitialCapacity});
    buffer.reset();
    capacity = 0;
    // Not value-initialised: zeroing megabytes that the read overwrites anyway is wasted work.
    buffer.reset(new char[wanted + LogFileReader::Padding]);
    capacity = wanted;
}

}  // namespace

namespace detail {

std::optional<std::size_t> ReadToEnd(LogFile& file, std::size_t sizeHint, std::unique_ptr<char[]>& buffer,
                                     std::size_t& capacity)
{
    ReserveForSize(buffer, capacity, sizeHint);
    std::size_t length = 0;
    for (;;) {
        if (length == capacity) {
            // Full, and the file may hold more than it said: a small read tells, and only then
            // does the buffer grow (by doubling, so that a file that reports 0 costs few copies).
            char probe[4096];
            const std::optional<std::size_t> got = file.ReadSome(probe, sizeof probe);
            if (!got)
                return std::nullopt;
            if (*got == 0)
                return length;
            Reserve(buffer, capacity, length + *got, length);
            std::memcpy(buffer.get() + length, probe, *got);
            length += *got;
            continue;
        }
        const std::optional<std::size_t> got = file.ReadSome(buffer.get() + length, capacity - length);
        if (!got)
            return std::nullopt;
        if (*got == 0)
            return length;
        length += *got;
    }
}

}  // namespace detail

std::optional<std::string_view> LogFileReader::Read(const std::filesystem::path& path, FileSharing sharing) noexcept
{
    const std::optional<RawLogText> raw = ReadRaw(path, sharing);
    if (!raw)
        return std::nullopt;
    if (raw->Utf8Checked || IsValidUtf8(raw->Bytes))
        return raw->Bytes;
    try {
        return ConvertInto(Encoding::Utf8, raw->Bytes, text_, textCapacity_);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<RawLogText> LogFileReader::ReadRaw(const std::filesystem::path& path, FileSharing sharing) noexcept
{
    std::optional<LogFile> file = LogFile::Open(path, sharing);
    if (!file)
        return std::nullopt;
    std::optional<std::size_t> length;
    try {
        length = ReadAll(*file);
    } catch (const std::bad_alloc&) {
    }
    file.reset();  // held no longer than its reading
    if (!length)
        return std::nullopt;
    try {
        return Convert(*length);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

void LogFileReader::Release() noexcept
{
    raw_.reset();
    rawCapacity_ = 0;
    text_.reset();
    textCapacity_ = 0;
}

// Reads into raw_ until end of file, the buffer sized from the file's size. Asking it costs one
// system call per file, little next to the read, and spares the copies and the twice-the-text peak
// of a buffer that doubles as it fills. Only a regular file is read: a named pipe, a device or a
// folder fails here, before any read.
std::optional<std::size_t> LogFileReader::ReadAll(LogFile& file)
{
    const std::optional<FileStamp> stamp = file.Stamp();
    if (!stamp)
        return std::nullopt;
    stamp_ = *stamp;
    // A size beyond std::size_t (a 32-bit build) is clamped; sizing the buffer then fails.
    const auto size = static_cast<std::size_t>(
        std::min<std::uint64_t>(stamp->Size, std::numeric_limits<std::size_t>::max()));
    return detail::ReadToEnd(file, size, raw_, rawCapacity_);
}

// UTF-8 stays in place, unchecked; the other encodings are converted into text_.
RawLogText LogFileReader::Convert(std::size_t length)
{
    std::string_view bytes(raw_.get(), length);
    const DetectedEncoding detected = DetectEncoding(bytes);
    bytes.remove_prefix(detected.markLength);
    if (detected.encoding == Encoding::Utf8)
        return {PaddedView(raw_.get() + detected.markLength, bytes.size()), false};
    return {ConvertInto(detected.encoding, bytes, text_, textCapacity_), true};
}

std::optional<std::string> ReadLogFileText(const std::filesystem::path& path, FileSharing sharing)
{
    LogFileReader reader;
    const std::optional<std::string_view> text = reader.Read(path, sharing);
    if (!text)
        return std::nullopt;
    return std::string(*text);
}

}  // namespace tovrin
