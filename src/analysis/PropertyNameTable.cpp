#include "analysis/PropertyNameTable.h"

#include <limits>
#include <stdexcept>

namespace tovrin {

std::uint32_t PropertyNameTable::Intern(std::string_view name)
{
    if (const auto found = ids_.find(name); found != ids_.end())
        return found->second;
    if (names_.size() >= std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too many property names");
    const auto id = static_cast<std::uint32_t>(names_.size());
    // Make room first, so that a failed allocation leaves the map and the list in step.
    names_.push_back(nullptr);
    try {
        names_.back() = &ids_.emplace(std::string(name), id).first->first;
    } catch (...) {
        names_.pop_back();
        throw;
    }
    return id;
}

}  // namespace tovrin
