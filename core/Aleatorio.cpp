/*
 * Seeds the generator from the high-resolution clock, folding the count's upper 32 bits into its
 * lower.
 */
#include "core/Aleatorio.h"

#include <chrono>

namespace zorvandia {

void Aleatorio::SembrarReloj() {
    const auto ahora = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    motor_.seed(static_cast<uint32_t>(ahora ^ (ahora >> 32)));
}

}  // namespace zorvandia
