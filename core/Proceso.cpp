/*
 * Ignores SIGXFSZ, so oversize writes fail with an error instead.
 */
#include "core/Proceso.h"

#include <csignal>

namespace zorvandia {

void PrepararProceso() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace zorvandia
