/*
 * Builds the whole CSV export for the log files under the shown nodes. In order, it collects the
 * files, reads every log in parallel into a compact record while interning names in shared tables,
 * and builds the header from all logs' names in file order. It then computes each row's offset
 * from exact lengths, allocates the text once, and writes the rows in parallel into their own
 * ranges. No files gives an empty text; a stop request after either parallel phase gives
 * Failure::Stopped(); any exception becomes a failure result.
 */
#include "analysis/export/BuildCsvText.h"

#include <cassert>
#include <cstring>
#include <vector>

#include "analysis/export/CollectExportFiles.h"
#include "analysis/export/EscapeCsv.h"
#include "analysis/export/ProgramDisplayName.h"
#include "analysis/export/internal/CsvHeader.h"
#include "analysis/export/internal/CsvRowWriter.h"
#include "analysis/export/internal/ExportPaths.h"
#include "analysis/export/internal/ExportReadWorker.h"
#include "analysis/export/internal/ExportedLog.h"
#include "analysis/export/internal/FormatExportTime.h"
#include "analysis/export/internal/PropertyNameTables.h"
#include "analysis/work/ParallelFor.h"

namespace tovrin {

namespace {

// The first line holds three escaped CSV fields: program name, version and export time, ended by
// CR LF.
std::string FirstLine(const LocalDateTime& exportTime, const Culture& culture)
{
    std::string line;
    AppendCsvField(line, ProgramDisplayName());
    line += ',';
    AppendCsvField(line, "Version: " + ProgramVersion());
    line += ',';
    AppendCsvField(line, "Exported: " + FormatExportTime(exportTime, culture));
    line += "\r\n";
    return line;
}

// Every log, read in parallel, each into its own record (in the files' order).
std::vector<ExportedLog> ReadLogs(const std::vector<FileNodePtr>& files, const ExportReadWorker::Context& context,
                                  const WorkContext& work)
{
    // One record per file; task i writes only logs[i], so the workers share no record.
    std::vector<ExportedLog> logs(files.size());
    ParallelFor<ExportReadWorker>(work, files.size(), [&](std::size_t i, ExportReadWorker& worker) {
        work.Starting(*files[i]->FullPath);
        worker.Read(*files[i]->FullPath, context, logs[i]);
    });
    return logs;
}

Result<CsvText> BuildText(const FileNodeList& shownNodes, const std::string& chosenFolder, const Culture& culture,
                          const std::function<LocalDateTime()>& clock, const WorkContext& work)
{
    std::vector<FileNodePtr> files;
    CollectExportFiles(shownNodes, files);
    if (files.empty())
        return CsvText();

    const ExportPaths paths(chosenFolder);
    PropertyNameTables tables;
    std::vector<ExportedLog> logs = ReadLogs(files, {paths, culture, tables}, work);
    // Checked before the header, so logs cut short by a stop never reach the text.
    if (work.StopRequested())
        return Failure::Stopped();
    // The clock is read after the reads finish, not when the export starts.
    std::string head = FirstLine(clock(), culture);

    CsvHeader header(tables);
    // Every name must be in the header before any row length is taken, since each row has one
    // comma per column.
    for (const ExportedLog& log : logs)
        header.AddNamesOf(log);
    header.AppendLine(head);

    // Each row's place in the text is known from the lengths, so the rows are written in parallel,
    // straight into the text made at its final size.
    const CsvRowWriter rows(header);
    // Every offset starts at the length of the first line plus the header line. With 100 bytes
    // there and rows of 40, none and 30, the offsets are 100, 140, 140, 170 and the text is 170
    // bytes long.
    std::vector<std::size_t> offsets(logs.size() + 1, head.size());
    for (std::size_t i = 0; i < logs.size(); ++i)
        offsets[i + 1] = offsets[i] + (logs[i].HasRow() ? rows.RowLength(logs[i]) : 0);
    CsvText text(offsets.back());
    std::memcpy(text.Data(), head.data(), head.size());
    ParallelFor<CsvRowWriter::Scratch>(work, logs.size(), [&](std::size_t i, CsvRowWriter::Scratch& scratch) {
        if (logs[i].HasRow()) {
            [[maybe_unused]] const char* end = rows.WriteRow(text.Data() + offsets[i], logs[i], scratch);
            // A row must end exactly where the next one begins, or it would overwrite its
            // neighbour.
            assert(end == text.Data() + offsets[i + 1]);
        }
        // Released also when the log has no row, so each record's memory is freed as soon as its
        // task ends.
        logs[i].Release();  // the row is in the text now
    });
    if (work.StopRequested())
        return Failure::Stopped();
    return text;
}

}  // namespace

Result<CsvText> BuildCsvText(const FileNodeList& shownNodes, const std::string& chosenFolder, const Culture& culture,
                             const std::function<LocalDateTime()>& clock, const WorkContext& work) noexcept
{
    try {
        return BuildText(shownNodes, chosenFolder, culture, clock, work);
    } catch (...) {
        // BuildCsvText is noexcept, so every exception, allocation failures included, is returned
        // as a failure here.
        return Failure::FromCurrentException();
    }
}

}  // namespace tovrin
