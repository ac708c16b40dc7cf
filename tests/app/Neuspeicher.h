#pragma once
// The heap that C++ code holds: every block allocated through the global operator new (in all
// its forms) and not yet deleted, counted by the test binary's own operators, which hand each
// request on to the operators they replace (the standard library's, or the sanitizer's, whose
// checks stay as they are). The game's own rows, lists and texts are allocated so; the C
// libraries below it (SDL, the GL driver's buffers, fontconfig) use malloc and are not counted.
// The software GL driver's shader compiler is C++ and counted: what it keeps of the shaders it
// built, it keeps from the first frames that need them on.
#include <cstdint>

namespace bhmtest {

// Bytes in the blocks of operator new that are live now, as the allocator sizes them.
std::int64_t Neuspeicher_belegt();

}  // namespace bhmtest
