#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logreading/text/Culture.h"

namespace tovrin {

// The text the program shows, counts and exports for one property's raw value. Both arguments may be
// absent and may carry surrounding white space. The coded values of "Chassis", "Domain Role", "RAM"
// and "Join Type" are decoded into labels; everything else, and every value that does not have the
// form its decoding expects, comes back trimmed. A blank or absent value gives the empty text.
// Pure and thread-safe: no state, no failure. Takes the records' optional strings, plain strings,
// views and literals alike.
std::string TransformValue(std::optional<std::string_view> name, std::optional<std::string_view> value,
                           const Culture& culture);

// Whether TransformValue may give, for a property of this name (trimmed of white space), anything
// but the value trimmed: true only for the names whose codes it decodes. For every other name the
// result is the trimmed value itself, so a caller that handles millions of properties may take it as
// a view of the value instead of a string of its own.
bool TransformDecodesName(std::string_view trimmedName);

}  // namespace tovrin
