#include "FonteCasuale.h"

#include <chrono>
#include <cmath>

namespace gridolo {

int interoCasuale(FonteCasuale& fonte, int a, int b) {
    return static_cast<int>(std::floor(fonte.estrai() * (b - a + 1))) + a;
}

FonteOrologio::FonteOrologio() { rimescola(); }

double FonteOrologio::estrai() {
    // 53 random bits scaled by 2^-53: never reaches 1.0, unlike generate_canonical
    // on some standard libraries.
    return static_cast<double>(motore_() >> 11) * 0x1.0p-53;
}

void FonteOrologio::rimescola() {
    const auto adesso = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // A fresh stream per reseed keeps two reseeds within one clock tick apart.
    motore_.seed(static_cast<std::uint64_t>(adesso), ++rimescolamenti_);
}

} // namespace gridolo
