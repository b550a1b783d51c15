#pragma once

#include <string_view>

namespace tovrin {

// A log file's content before its UTF-8 is checked (LogFileReader::ReadRaw): the text of a UTF-16
// or UTF-32 file, converted and so valid; else the bytes after any UTF-8 byte-order mark as they
// are. Checking and repairing UTF-8 keeps every ASCII byte, in its order, and makes no new ones, so
// the data dump, whose markers are all ASCII, lies at the same place in the bytes as in the repaired
// text: only the dump needs the check (LogDataReader::Read).
struct RawLogText {
    std::string_view Bytes;
    bool Utf8Checked = false;  // the bytes are valid UTF-8 already
};

}  // namespace tovrin
