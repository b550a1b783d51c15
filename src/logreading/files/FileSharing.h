#pragma once

namespace tovrin {

// What a reader of a log lets other programs do with the file while it holds it open. On Windows
// the sharing binds both ways: a reader is refused a file that another program holds open for
// more than the reader shares, and while the reader holds it, others are refused more than that.
// POSIX has no share modes: there a reader never stands in a writer's way and is never refused for
// one, whatever it asks.
enum class FileSharing {
    // Others may read the file, not write it: a log that another program holds open for writing is
    // refused. The refresh, the export and the detail view read so.
    Read,
    // Others may read and write the file (not delete it): a log still being written is read as it
    // stands. The scan reads so.
    ReadWrite,
};

}  // namespace tovrin
