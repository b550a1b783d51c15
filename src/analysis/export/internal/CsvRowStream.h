#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "analysis/export/internal/CsvFileWriter.h"
#include "analysis/export/internal/CsvRowWriter.h"
#include "analysis/export/internal/ExportedLog.h"
#include "analysis/work/Executor.h"
#include "analysis/work/Result.h"

namespace tovrin {

// Writes the export's rows to its file in row order as they are made, so that the rows never stand
// in memory all at once. The rows are cut into batches (a sixty-fourth of the rows' bytes, from
// 64 KiB to 1 MiB); each batch is made on one thread into that thread's buffer, several batches at
// once, and written as soon as the batches before it are. So the rows cost a batch per thread,
// and the file is written while the next batches are made.
class CsvRowStream {
public:
    // The row writer's header must hold every name of the logs.
    CsvRowStream(const std::vector<ExportedLog>& logs, const CsvRowWriter& rows);

    // Writes every row to the file, after what it holds; ends at the file's first failure and
    // gives it. Not stopped by the job's stop: once begun, a file is written whole (or until it
    // fails), never left cut off in the middle of its rows.
    Result<Done> WriteTo(CsvFileWriter& file, Executor& executor) const;

private:
    static constexpr std::size_t kBatches = 64;
    static constexpr std::size_t kLeastBatchBytes = std::size_t{64} << 10;
    static constexpr std::size_t kMostBatchBytes = std::size_t{1} << 20;

    // A run of logs whose rows are made and written together.
    struct Batch {
        std::size_t first;
        std::size_t end;
        std::size_t bytes;
    };
    // What a thread that makes batches keeps from one batch to the next.
    struct Maker {
        std::unique_ptr<char[]> buffer;
        std::size_t capacity = 0;
        CsvRowWriter::Scratch scratch;
    };

    struct Writing;

    // Makes a batch's rows and, in its turn, writes them.
    void MakeAndWrite(std::size_t batch, Maker& maker, Writing& writing) const;
    // The batch's rows, in the maker's buffer.
    std::string_view Make(const Batch& batch, Maker& maker) const;

    const std::vector<ExportedLog>& logs_;
    const CsvRowWriter& rows_;
    std::vector<Batch> batches_;
};

}  // namespace tovrin
