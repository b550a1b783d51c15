/*
 * Builds the CSV export text from the files in the shown tree. The files are collected and each
 * log is read in parallel into its own record. The text then gets a first line with the program,
 * version and export time, a header from every log's property names, and one row per log that has
 * one. The total length is worked out before anything is written, so the string is reserved once.
 * When there are no files, the result is empty.
 */
#include "analysis/BuildCsvText.h"

#include <cassert>
#include <vector>

#include "analysis/CollectExportFiles.h"
#include "analysis/CsvHeader.h"
#include "analysis/CsvRowWriter.h"
#include "analysis/EscapeCsv.h"
#include "analysis/ExportPaths.h"
#include "analysis/ExportReadWorker.h"
#include "analysis/ExportedLog.h"
#include "analysis/FormatExportTime.h"
#include "analysis/HugePages.h"
#include "analysis/ParallelFor.h"
#include "analysis/ProgramDisplayName.h"
#include "analysis/PropertyNameTables.h"

namespace tovrin {

namespace {

std::string FirstLine(const LocalDateTime& exportTime, const Culture& culture)
{
    std::string line;
    AppendCsvField(line, ProgramDisplayName());
    line += ',';
    AppendCsvField(line, "Version: " + ProgramVersion());
    line += ',';
    AppendCsvField(line, "Exported: " + FormatExportTime(exportTime, culture));
    // Three comma-separated fields; the line ends with CR LF.
    line += "\r\n";
    return line;
}

// Every log, read in parallel, each into its own record (in the files' order).
std::vector<ExportedLog> ReadLogs(const std::vector<FileNodePtr>& files, const ExportReadWorker::Context& context)
{
    std::vector<ExportedLog> logs(files.size());
    ParallelFor<ExportReadWorker>(files.size(), [&](std::size_t i, ExportReadWorker& worker) {
        worker.Read(*files[i]->FullPath, context, logs[i]);
    });
    return logs;
}

}  // namespace

std::string BuildCsvText(const FileNodeList& shownNodes, const std::string& chosenFolder, const Culture& culture,
                         const std::function<LocalDateTime()>& clock)
{
    std::vector<FileNodePtr> files;
    CollectExportFiles(shownNodes, files);
    // No files means no first line and no header either.
    if (files.empty())
        return {};

    const ExportPaths paths(chosenFolder);
    PropertyNameTables tables;
    std::vector<ExportedLog> logs = ReadLogs(files, {paths, culture, tables});
    // The clock is read after every log has been read, so the export time is when reading
    // finished.
    const std::string firstLine = FirstLine(clock(), culture);

    // The header is built only after all reads, so its columns cover every log's names.
    CsvHeader header(tables);
    for (const ExportedLog& log : logs)
        header.AddNamesOf(log);
    CsvRowWriter rows(header);

    // Reserved whole, so that the text, the largest thing an export holds, is never copied.
    std::size_t length = firstLine.size() + header.LineLength();
    for (const ExportedLog& log : logs)
        length += log.HasRow() ? rows.RowLength(log) : 0;
    std::string text;
    text.reserve(length);
    AdviseHugePages(text.data(), text.capacity());

    text += firstLine;
    header.AppendLine(text);
    for (ExportedLog& log : logs) {
        if (log.HasRow())
            rows.AppendRow(text, log);
        // Every log is released, whether or not it had a row.
        log.Release();  // the row is in the text now
    }
    // RowLength and LineLength must match what AppendRow and AppendLine write, or this check
    // fails.
    assert(text.size() == length);
    return text;
}

}  // namespace tovrin
