#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tovrin {

// Gives each distinct property name a small number, so that a log's record of what it exports
// holds numbers instead of thousands of copies of the same names. Names compare exactly. One table
// per reading thread: no locking.
class PropertyNameTable {
public:
    // The number of the name, a new one (the next free) when the name is new.
    std::uint32_t Intern(std::string_view name);

    std::string_view Name(std::uint32_t id) const { return *names_[id]; }
    std::size_t Size() const { return names_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> ids_;
    // The map's keys by number; a map's nodes never move, so the pointers stay valid.
    std::vector<const std::string*> names_;
};

}  // namespace tovrin
