/*
 * Holds the global seed and steps it once per draw by the linear congruential rule; Randomize
 * reseeds it from Zufall_Uhr or from the system clock.
 */
#include "platform/base/Zufall.h"

#include <chrono>

std::uint32_t RandSeed = 0;
std::uint32_t (*Zufall_Uhr)() = nullptr;

namespace {
void weiter() { RandSeed = RandSeed * 134775813u + 1u; }
}  // namespace

int Random(int n) {
    weiter();
    // The seed advances even when n <= 0, so such a call still uses up one step of the sequence.
    if (n <= 0) return 0;
    // Example: seed 2^31 and n = 10 give (2^31 * 10) >> 32 = 5.
    return static_cast<int>((static_cast<std::uint64_t>(RandSeed) * static_cast<std::uint32_t>(n)) >> 32);
}

double Random() {
    weiter();
    return static_cast<double>(RandSeed) / 4294967296.0;
}

void Randomize() {
    if (Zufall_Uhr) {
        RandSeed = Zufall_Uhr();
        return;
    }
    auto t = std::chrono::system_clock::now().time_since_epoch();
    RandSeed = static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(t).count());
}
