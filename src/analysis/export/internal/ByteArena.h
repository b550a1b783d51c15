#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace tovrin {

// Memory for many small pieces that all live as long as the arena: the texts of a reading thread's
// tables and the records of the logs it read. An export of a large fleet keeps millions of them:
// cut from large chunks, they cost no allocation and no bookkeeping each, and nothing moves once
// written, so views into them stay valid.
class ByteArena {
public:
    ByteArena() = default;
    ByteArena(const ByteArena&) = delete;
    ByteArena& operator=(const ByteArena&) = delete;

    // Room for the given number of bytes (not 0), not yet written.
    char* Claim(std::size_t bytes);

private:
    static constexpr std::size_t kChunkBytes = std::size_t{256} << 10;

    char* NewChunk(std::size_t bytes);

    std::vector<std::unique_ptr<char[]>> chunks_;
    char* free_ = nullptr;  // the unused end of the current chunk
    std::size_t left_ = 0;
};

}  // namespace tovrin
