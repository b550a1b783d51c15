#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

namespace tovrin::test {

// Whether the tests run under Wine rather than on Windows. Wine runs them faithfully but for a few
// things, which the tests that need them skip there, each saying why: it makes no symbolic links
// or junctions, reports every name starting with "." as hidden, cannot name a file with UTF-16
// that is not valid, and enforces no access control lists.
inline bool RunsUnderWine()
{
#ifdef _WIN32
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

inline constexpr const char* kWineMakesNoLinks =
    "Wine makes no symbolic links or junctions (CreateSymbolicLinkW leaves none); links are checked on Linux.";
inline constexpr const char* kWineHidesDotNames = "Wine reports every name that starts with \".\" as hidden.";
inline constexpr const char* kWineNamesOnlyValidUtf16 =
    "Wine cannot make a file whose name is not valid UTF-16; the conversion is checked on its own.";

}  // namespace tovrin::test

// Skips the test under Wine, with the reason, where Wine cannot give what it needs.
#define TOVRIN_SKIP_UNDER_WINE(reason)           \
    do {                                         \
        if (::tovrin::test::RunsUnderWine())     \
            GTEST_SKIP() << (reason);            \
    } while (false)
