#pragma once

namespace tovrin {

// Whether the processor (and the system, which must save its registers) runs AVX2 instructions.
// The build targets every x86-64 processor; the few loops that gain from wider vectors carry an
// AVX2 variant of their own and pick it with this at run time. Asked once; false elsewhere.
bool HasAvx2();

}  // namespace tovrin
