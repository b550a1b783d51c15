#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logreading/Culture.h"

namespace tovrin {

// The text the program shows, counts and exports for one property's raw value. Both arguments may be
// absent and may carry surrounding white space. The coded values of "Chassis", "Domain Role", "RAM"
// and "Join Type" are decoded into labels; everything else, and every value that does not have the
// form its decoding expects, comes back trimmed. A blank or absent value gives the empty text.
// Pure and thread-safe: no state, no failure. Takes the records' optional strings, plain strings,
// views and literals alike.
std::string TransformValue(std::optional<std::string_view> name, std::optional<std::string_view> value,
                           const Culture& culture);


}  // namespace tovrin
