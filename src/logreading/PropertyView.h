#pragma once

#include <optional>
#include <string_view>

namespace tovrin {

// One property of a log as the reader holds it, without copies: views that stay valid until the
// reader reads the next log (and while the log's text lives).
struct PropertyView {
    std::optional<std::string_view> Name;
    std::optional<std::string_view> Value;
};

}  // namespace tovrin
