#pragma once

#include <string_view>

namespace tovrin {

// A log file's content before its UTF-8 is checked (LogFileReader::ReadRaw): the text of a UTF-16
// or UTF-32 file, converted and so valid; else the bytes after any UTF-8 byte-order mark as they
// are. Repairing UTF-8 keeps every ASCII byte, in its order, and makes no new ones, so the data
// dump, whose markers are all ASCII, is found in the bytes where it is in the repaired text, and
// repaired alone it is that text's dump: only the dump needs the check (LogDataReader::Read).
struct RawLogText {
    std::string_view Bytes;
    bool Utf8Checked = false;  // the bytes are valid UTF-8 already
};

}  // namespace tovrin
