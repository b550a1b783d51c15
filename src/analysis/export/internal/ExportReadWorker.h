#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/export/internal/ExportPaths.h"
#include "analysis/export/internal/ExportTables.h"
#include "analysis/export/internal/ExportedLog.h"
#include "analysis/export/internal/ExportedLogBuilder.h"
#include "logreading/LogReaders.h"
#include "logreading/data/LogReadResult.h"
#include "logreading/text/Culture.h"

namespace tovrin {

// Reads logs for the CSV export on one thread: the file again (nothing of the scan is reused),
// its data dump, and every property in AppInfo-then-Overview order, into an ExportedLog. Keeps its
// file buffer and its thread tables from one log to the next; one worker per thread.
class ExportReadWorker {
public:
    // What every worker of one export shares; the tables are the only part written.
    struct Context {
        const ExportPaths& paths;
        const Culture& culture;
        ExportTables& tables;
    };

    // Records one log. Every failure is the log's own (an unreadable file, no data dump, bad JSON,
    // a JSON null in a section or property list, even memory running out): it leaves the log
    // without a row, keeping the names met before it. A dump that is the JSON null gives no row.
    void Read(std::string_view fullPath, const Context& context, ExportedLog& log) noexcept;

private:
    // Reads the log into the builder.
    void Record(std::string_view fullPath, const Context& context);
    // Records the properties; false when a JSON null in a list ended them early.
    bool RecordProperties(const FlatLogData& data, const Culture& culture);

    LogReaders readers_;
    ExportedLogBuilder builder_;
    ThreadTables* tables_ = nullptr;  // this thread's, from the first log on
    std::uint32_t table_ = 0;
    std::string fileName_;  // a file name that is not UTF-8, repaired; kept from log to log
};

}  // namespace tovrin
