#include "analysis/export/internal/CsvRowStream.h"

#include <atomic>
#include <cassert>
#include <exception>
#include <optional>

#include "analysis/export/internal/WriteTurns.h"
#include "analysis/work/ParallelFor.h"

namespace tovrin {

namespace {

// Passes a batch's turn on however its writing ends, so that the batches after it are never left
// waiting.
class PassTurnOnExit {
public:
    explicit PassTurnOnExit(WriteTurns& turns) : turns_(turns) {}
    PassTurnOnExit(const PassTurnOnExit&) = delete;
    PassTurnOnExit& operator=(const PassTurnOnExit&) = delete;
    ~PassTurnOnExit() { turns_.Pass(); }

private:
    WriteTurns& turns_;
};

}  // namespace

CsvRowStream::CsvRowStream(const std::vector<ExportedLog>& logs, const CsvRowWriter& rows) : logs_(logs), rows_(rows)
{
    Batch batch{0, 0, 0};
    for (std::size_t i = 0; i < logs_.size(); ++i) {
        if (logs_[i].HasRow())
            batch.bytes += rows_.RowLength(logs_[i]);
        batch.end = i + 1;
        if (batch.bytes >= kBatchBytes) {
            batches_.push_back(batch);
            batch = {batch.end, batch.end, 0};
        }
    }
    if (batch.bytes > 0)
        batches_.push_back(batch);
}

Result<Done> CsvRowStream::WriteTo(CsvFileWriter& file, Executor& executor) const
{
    WriteTurns turns;
    // Whether the file is whole so far: read and changed only in a batch's turn. Cleared while a
    // batch is written, so that nothing follows a batch that failed in any way.
    bool whole = true;
    // Set in the turn of a batch that failed: the batches after it need not even be made (a batch
    // looks before its turn, when only batches before it can have failed).
    std::atomic<bool> failed = false;
    std::optional<Failure> failure;
    // A context without the job's stop: every batch is taken.
    ParallelFor<Maker>(WorkContext{executor}, batches_.size(), [&](std::size_t i, Maker& maker) {
        std::string_view rows;
        std::exception_ptr notMade;
        if (!failed.load(std::memory_order_relaxed)) {
            try {
                rows = Make(batches_[i], maker);
            } catch (...) {
                notMade = std::current_exception();  // rethrown in its turn, after the batches before it
            }
        }
        turns.WaitFor(i);
        const PassTurnOnExit passOn(turns);
        if (!whole)
            return;
        whole = false;
        if (notMade) {
            failed.store(true, std::memory_order_relaxed);
            std::rethrow_exception(notMade);
        }
        if (Result<Done> written = file.Write(rows); !written.Ok()) {
            failed.store(true, std::memory_order_relaxed);
            failure = written.Error();
            return;
        }
        whole = true;
    });
    if (failure)
        return *failure;
    return Done{};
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
