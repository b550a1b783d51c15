#include "analysis/export/internal/ByteArena.h"

namespace tovrin {

char* ByteArena::Claim(std::size_t bytes)
{
    if (bytes > left_) {
        // A large piece gets a chunk of its own, and the current chunk's rest stays in use.
        if (bytes > kChunkBytes / 4)
            return NewChunk(bytes);
        free_ = NewChunk(kChunkBytes);
        left_ = kChunkBytes;
    }
    char* const piece = free_;
    free_ += bytes;
    left_ -= bytes;
    return piece;
}

char* ByteArena::NewChunk(std::size_t bytes)
{
    // Not zeroed: every piece is written before it is read, and untouched pages cost no memory.
    auto chunk = std::make_unique_for_overwrite<char[]>(bytes);
    chunks_.push_back(std::move(chunk));
    return chunks_.back().get();
}

}  // namespace tovrin
