#pragma once

#include "analysis/export/CsvText.h"

#include <functional>
#include <string>

#include "analysis/export/LocalDateTime.h"
#include "analysis/tree/FileNode.h"
#include "analysis/work/Result.h"
#include "analysis/work/WorkContext.h"
#include "logreading/Culture.h"

namespace tovrin {

// The whole CSV text of an export of the shown tree, or an empty text when the tree holds no log.
//
// Line 1: the program name, "Version: " and the version, "Exported: " and the export time (taken
// from the clock once every log has been read). Line 2: "FolderPath", "FileName" and every trimmed
// property name in first-seen order (logs in tree order, AppInfo before Overview). Then one row per
// log that can still be read and holds a data dump: its folder relative to chosenFolder (see
// ExportPaths), its file name, and per header name its value (TransformValue of the name and value
// as read; the later one when a log lists a trimmed name twice) or an empty field. Every line ends
// with CR LF; every field goes through EscapeCsv.
//
// Every log is read again from its file (nothing of the scan is reused). The logs are read and
// parsed in parallel and merged in tree order, which gives the same text as reading them one after
// another. A log's own failure leaves it without a row, keeping the names it met before; the
// export goes on. Fails only as a whole (memory for the text itself) or when the job is stopped,
// which it checks between logs; throws nothing.
Result<CsvText> BuildCsvText(const FileNodeList& shownNodes, const std::string& chosenFolder, const Culture& culture,
                             const std::function<LocalDateTime()>& clock, const WorkContext& work) noexcept;

}  // namespace tovrin
