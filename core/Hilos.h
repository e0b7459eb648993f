// The one setting for the number of worker threads that parallel jobs use
// (the reduction, the optimizer's chains, guarantees, the back-test): QSettings
// key "trabajo/hilos", 0 or absent meaning every core. A count of 1 gives the
// single-thread behaviour; every parallel job gives the same result whatever
// the count.
#pragma once

#include <cstdint>
#include <functional>

namespace zorvandia {

inline constexpr char16_t kClaveHilos[] = u"trabajo/hilos";

// The most threads a job may ask for, whatever the setting says.
inline constexpr int32_t kMaximoHilos = 256;

// The number of threads to use for a request: `pedidos` > 0 is taken as it
// is (capped at kMaximoHilos), 0 or less means every core of this machine.
int32_t HilosEfectivos(int32_t pedidos);

// The saved setting as a request: 0 when absent; a value --threads would
// refuse is noted on stderr and counts as 0.
int32_t HilosGuardados();
void GuardarHilos(int32_t pedidos);

// The count for this process: HilosEfectivos of the saved setting unless
// FijarHilosProceso was called (the command line's --threads).
int32_t HilosDeTrabajo();
void FijarHilosProceso(int32_t pedidos);

// Runs tarea(t) for t = 0..tareas-1 on up to `hilos` threads, the calling one
// among them, and returns when every task is done. Which thread runs which
// task is not fixed, so each task writes only its own results; tasks do not
// throw.
void EnParalelo(int32_t tareas, int32_t hilos, const std::function<void(int32_t)>& tarea);

}  // namespace zorvandia
