#pragma once

#include <cstddef>

namespace tovrin {

// Asks the system to back a large, not yet touched buffer with huge pages where it can. On these
// virtual machines every fresh 4 KiB page costs a slow fault: writing a 150 MB text into fresh
// memory took half a second, with huge pages a twentieth of that. Only a hint; nothing changes
// where the system has no such pages.
void AdviseHugePages(void* buffer, std::size_t size) noexcept;

}  // namespace tovrin
