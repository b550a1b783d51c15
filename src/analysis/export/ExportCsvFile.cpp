/*
 * Runs the file export: gathers the .html logs, reads them in parallel into per-file records that
 * share one ExportTables, builds the header from their names in file order, then streams the rows
 * to the file. The first line and the header line form one string that is written before any row.
 * The entry gate is held only from just before opening until the function returns. The outer
 * function turns any exception into a Failure.
 */
#include "analysis/export/ExportCsvFile.h"

#include <vector>

#include "analysis/export/CollectExportFiles.h"
#include "analysis/export/EscapeCsv.h"
#include "analysis/export/ProgramDisplayName.h"
#include "analysis/export/internal/CsvFileWriter.h"
#include "analysis/export/internal/CsvHeader.h"
#include "analysis/export/internal/CsvRowStream.h"
#include "analysis/export/internal/CsvRowWriter.h"
#include "analysis/export/internal/ExportPaths.h"
#include "analysis/export/internal/ExportReadWorker.h"
#include "analysis/export/internal/ExportTables.h"
#include "analysis/export/internal/ExportedLog.h"
#include "analysis/export/internal/FormatExportTime.h"
#include "analysis/export/internal/OnExit.h"
#include "analysis/work/ParallelFor.h"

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
    line += "\r\n";
    return line;
}

// Every log, read in parallel, each into its own record (in the files' order).
std::vector<ExportedLog> ReadLogs(const std::vector<FileNodePtr>& files, const ExportReadWorker::Context& context,
                                  const WorkContext& work)
{
    // Sized first so each worker fills its own slot by index, which keeps the files' order without
    // locking the vector.
    std::vector<ExportedLog> logs(files.size());
    ParallelFor<ExportReadWorker>(work, files.size(), [&](std::size_t i, ExportReadWorker& worker) {
        work.Starting(*files[i]->FullPath);
        worker.Read(*files[i]->FullPath, context, logs[i]);
    });
    return logs;
}

// Opens the file, writes the first lines and the rows, and closes it.
Result<Done> WriteFile(const std::filesystem::path& filePath, std::string_view head, const CsvRowStream& rows,
                       Executor& executor)
{
    Result<CsvFileWriter> opened = CsvFileWriter::Open(filePath);
    if (!opened.Ok())
        return opened.Error();
    CsvFileWriter& file = opened.Value();
    if (Result<Done> written = file.Write(head); !written.Ok())
        return written;
    if (Result<Done> written = rows.WriteTo(file, executor); !written.Ok())
        return written;
    return file.Close();
}

Result<Done> Export(const FileNodeList& shownNodes, const std::string& chosenFolder,
                    const std::filesystem::path& filePath, const Culture& culture,
                    const std::function<LocalDateTime()>& clock, const WorkContext& work, EntryGate& gate)
{
    std::vector<FileNodePtr> files;
    CollectExportFiles(shownNodes, files);
    if (files.empty())
        return Done{};  // the tree holds no log: no file

    const ExportPaths paths(chosenFolder);
    ExportTables tables;
    const std::vector<ExportedLog> logs = ReadLogs(files, {paths, culture, tables}, work);
    // Checked after reading and before the clock or file, so a stopped job opens and changes no
    // file.
    if (work.StopRequested())
        return Failure::Stopped();
    std::string head = FirstLine(clock(), culture);

    CsvHeader header(tables);
    // Names are added log by log in the files' order, so columns follow first-seen order however
    // the reading threads interleaved.
    for (const ExportedLog& log : logs)
        header.AddNamesOf(log);
    header.AppendLine(head);
    const CsvRowWriter rowWriter(header, tables);
    const CsvRowStream rows(logs, rowWriter);

    // Entered only after all reading and header building, so a closed gate leaves any existing
    // file untouched.
    if (!gate.TryEnter())
        return Failure::Stopped();
    // Leaves the gate on every return from here, including a failed open, write or close.
    const OnExit leave([&] { gate.Leave(); });
    return WriteFile(filePath, head, rows, work.executor);
}

}  // namespace

Result<Done> ExportCsvFile(const FileNodeList& shownNodes, const std::string& chosenFolder,
                           const std::filesystem::path& filePath, const Culture& culture,
                           const std::function<LocalDateTime()>& clock, const WorkContext& work,
                           EntryGate& gate) noexcept
{
    // Any exception, such as running out of memory while reading or building lines, becomes a
    // Failure, so the noexcept promise holds.
    try {
        return Export(shownNodes, chosenFolder, filePath, culture, clock, work, gate);
    } catch (...) {
        return Failure::FromCurrentException();
    }
}

}  // namespace tovrin
