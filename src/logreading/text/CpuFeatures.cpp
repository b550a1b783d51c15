#include "logreading/text/CpuFeatures.h"

namespace tovrin {

bool HasAvx2()
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    // The compiler's own check (GCC and Clang, MinGW included) also asks the system whether it
    // saves the wide registers. __builtin_cpu_init makes it safe before static construction ends.
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
#else
    return false;
#endif
}

}  // namespace tovrin
