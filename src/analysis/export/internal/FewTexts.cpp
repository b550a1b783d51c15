/*
 * Keeps up to eight texts with their numbers and finds one by a straight scan, comparing an
 * eight-byte head and the length before any other bytes.
 */
#include "analysis/export/internal/FewTexts.h"

#include <algorithm>
#include <cstring>

namespace tovrin {

std::uint32_t FewTexts::Find(std::string_view text) const
{
    const std::uint64_t head = Head(text);
    for (std::uint32_t place = 0; place < size_; ++place) {
        const Known& known = known_[place];
        // A text of eight bytes or fewer lies whole in its head, so head and length settle it; a
        // longer one also compares its bytes past the eighth.
        if (known.head == head && known.length == text.size()
            && (text.size() <= sizeof head
                || std::memcmp(known.text + sizeof head, text.data() + sizeof head, text.size() - sizeof head) == 0))
            return known.number;
    }
    return kNone;
}

void FewTexts::Add(std::string_view text, std::uint32_t number)
{
    if (size_ == kCapacity || text.size() > UINT32_MAX)
        return;
    known_[size_++] = {Head(text), text.data(), static_cast<std::uint32_t>(text.size()), number};
}

std::uint64_t FewTexts::Head(std::string_view text)
{
    std::uint64_t head = 0;
    std::memcpy(&head, text.data(), std::min(text.size(), sizeof head));
    return head;
}

}  // namespace tovrin
