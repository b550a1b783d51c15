#pragma once

#include <optional>
#include <string_view>

namespace tovrin {

// One property of a log as the reader holds it, without copies: views that stay valid until the
// reader reads the next log (and while the log's text lives).
struct PropertyView {
    std::optional<std::string_view> Name;
    std::optional<std::string_view> Value;
    // The name's first byte (0 for an absent or empty name), noted while the reader had it at hand:
    // a visitor that wants only a few names passes over the others without touching their text.
    char NameLead = 0;
};

}  // namespace tovrin
