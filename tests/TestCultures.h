#pragma once

#include "logreading/text/Culture.h"

// Fixed cultures for tests, so that results do not depend on the machine's locale.
namespace tovrin::test {

// Point for decimals, comma for groups, hyphen-minus before the number.
inline Culture EnglishCulture()
{
    return Culture{".", ",", {3}, "+", "-", 1, "/", ":"};
}

// Comma for decimals, point for groups.
inline Culture GermanCulture()
{
    return Culture{",", ".", {3}, "+", "-", 1, ".", ":"};
}

// Comma for decimals, no-break space for groups and U+2212 MINUS SIGN as the negative sign.
inline Culture SwedishCulture()
{
    return Culture{",", "\u00A0", {3}, "+", "\u2212", 1, "-", ":"};
}

}  // namespace tovrin::test
