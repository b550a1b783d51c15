#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "analysis/export/LocalDateTime.h"
#include "analysis/tree/FileNode.h"
#include "analysis/work/EntryGate.h"
#include "analysis/work/Result.h"
#include "analysis/work/WorkContext.h"
#include "logreading/text/Culture.h"

namespace tovrin {

// Exports the shown tree to a CSV file: a UTF-8 file that begins with the byte-order mark.
//
// Line 1: the program name, "Version: " and the version, "Exported: " and the export time (taken
// from the clock once every log has been read). Line 2: "FolderPath", "FileName" and every trimmed
// property name in first-seen order (logs in tree order, AppInfo before Overview). Then one row per
// log that can still be read and holds a data dump: its folder relative to chosenFolder (see
// ExportPaths), its file name, and per header name its value (TransformValue of the name and value
// as read; the later one when a log lists a trimmed name twice) or an empty field. Every line ends
// with CR LF; every field goes through EscapeCsv.
//
// Every log is read again from its file (nothing of the scan is reused), in parallel, and merged
// in tree order, which gives the same file as reading them one after another. A log's own failure
// leaves it without a row, keeping the names it met before; the export goes on. What the logs give
// is kept compact (each distinct value once); nothing is written before every log has been read,
// and then the rows are made and written in batches, so the whole text never stands in memory.
//
// A tree without a log gives no file: none is created, an existing one is left as it is. Else the
// file is created, or emptied when it exists, and locked against other exports while it is written
// (see CsvFileWriter). The export passes the gate right before it opens the file and leaves it once
// the file is closed; a closed gate gives Failure::Stopped and no file. The job's stop is checked
// between logs; once the file is open it is written to its end. Done, or a failure whose message
// says what failed (opening, writing or closing the file, memory); throws nothing. After a failed
// write the file holds what was written before the failure.
Result<Done> ExportCsvFile(const FileNodeList& shownNodes, const std::string& chosenFolder,
                           const std::filesystem::path& filePath, const Culture& culture,
                           const std::function<LocalDateTime()>& clock, const WorkContext& work,
                           EntryGate& gate) noexcept;

}  // namespace tovrin
