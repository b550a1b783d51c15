#include "analysis/export/internal/CsvRowStream.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <exception>
#include <optional>

#include "analysis/export/internal/OnExit.h"
#include "analysis/export/internal/WriteTurns.h"
#include "analysis/work/ParallelFor.h"

namespace tovrin {

CsvRowStream::CsvRowStream(const std::vector<ExportedLog>& logs, const CsvRowWriter& rows) : logs_(logs), rows_(rows)
{
    const auto length = [&](const ExportedLog& log) { return log.HasRow() ? rows_.RowLength(log) : 0; };
    std::size_t total = 0;
    for (const ExportedLog& log : logs_)
        total += length(log);
    // Small batches keep several threads busy in a small export; large ones cost fewer turns.
    const std::size_t batchBytes = std::clamp(total / kBatches, kLeastBatchBytes, kMostBatchBytes);
    Batch batch{0, 0, 0};
    for (std::size_t i = 0; i < logs_.size(); ++i) {
        batch.bytes += length(logs_[i]);
        batch.end = i + 1;
        if (batch.bytes >= batchBytes) {
            batches_.push_back(batch);
            batch = {batch.end, batch.end, 0};
        }
    }
    if (batch.bytes > 0)
        batches_.push_back(batch);
}

// What the threads that write one file share.
struct CsvRowStream::Writing {
    explicit Writing(CsvFileWriter& to) : file(to) {}

    CsvFileWriter& file;
    WriteTurns turns;
    // Whether the file is whole so far: read and changed only in a batch's turn. Cleared while a
    // batch is written, so that nothing follows a batch that failed in any way.
    bool whole = true;
    // Set in the turn of a batch that failed: the batches after it need not even be made (a batch
    // looks before its turn, when only batches before it can have failed).
    std::atomic<bool> failed = false;
    std::optional<Failure> failure;
};

Result<Done> CsvRowStream::WriteTo(CsvFileWriter& file, Executor& executor) const
{
    Writing writing(file);
    // A context without the job's stop: every batch is taken.
    ParallelFor<Maker>(WorkContext{executor}, batches_.size(),
                       [&](std::size_t batch, Maker& maker) { MakeAndWrite(batch, maker, writing); });
    if (writing.failure)
        return *writing.failure;
    return Done{};
}

void CsvRowStream::MakeAndWrite(std::size_t batch, Maker& maker, Writing& writing) const
{
    std::string_view rows;
    std::exception_ptr notMade;
    if (!writing.failed.load(std::memory_order_relaxed)) {
        try {
            rows = Make(batches_[batch], maker);
        } catch (...) {
            notMade = std::current_exception();  // rethrown in its turn, after the batches before it
        }
    }
    writing.turns.WaitFor(batch);
    // Passed on however the batch ends, so that the batches after it are never left waiting.
    const OnExit passOn([&] { writing.turns.Pass(); });
    if (!writing.whole)
        return;
    writing.whole = false;
    if (notMade) {
        writing.failed.store(true, std::memory_order_relaxed);
        std::rethrow_exception(notMade);
    }
    if (Result<Done> written = writing.file.Write(rows); !written.Ok()) {
        writing.failed.store(true, std::memory_order_relaxed);
        writing.failure = written.Error();
        return;
    }
    writing.whole = true;
}

std::string_view CsvRowStream::Make(const Batch& batch, Maker& maker) const
{
    if (maker.capacity < batch.bytes) {
        maker.buffer.reset();  // not both at once
        maker.buffer = std::make_unique_for_overwrite<char[]>(batch.bytes);
        maker.capacity = batch.bytes;
    }
    char* out = maker.buffer.get();
    for (std::size_t i = batch.first; i < batch.end; ++i) {
        if (logs_[i].HasRow())
            out = rows_.WriteRow(out, logs_[i], maker.scratch);
    }
    assert(out == maker.buffer.get() + batch.bytes);
    return {maker.buffer.get(), batch.bytes};
}

}  // namespace tovrin
