/*
 * Works out how many worker threads to use and runs indexed tasks on them. A count set for the
 * process takes precedence over the saved QSettings value, and HilosEfectivos turns either one
 * into a real thread count. EnParalelo hands out task indices from a shared counter, so no task
 * runs twice.
 */
#include "core/Hilos.h"

#include <QSettings>
#include <QString>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "core/Ajustes.h"

namespace zorvandia {

namespace {
// 0: not set for this process, so the saved setting rules.
std::atomic<int32_t> g_hilosProceso{0};
}  // namespace

int32_t HilosEfectivos(int32_t pedidos) {
    if (pedidos > 0) return std::min(pedidos, kMaximoHilos);
    // hardware_concurrency may report 0 when the count is unknown. The clamp then gives 1 thread.
    const auto nucleos = static_cast<int32_t>(std::thread::hardware_concurrency());
    return std::clamp(nucleos, 1, kMaximoHilos);
}

int32_t HilosGuardados() {
    // The rule of --threads: 0..kMaximoHilos, anything else noted and ignored.
    return static_cast<int32_t>(
        EnteroGuardado(QString::fromUtf16(kClaveHilos), 0, kMaximoHilos).value_or(0));
}

void GuardarHilos(int32_t pedidos) {
    QSettings().setValue(QString::fromUtf16(kClaveHilos), std::max(pedidos, 0));
}

int32_t HilosDeTrabajo() {
    const int32_t proceso = g_hilosProceso.load();
    return HilosEfectivos(proceso > 0 ? proceso : HilosGuardados());
}

void FijarHilosProceso(int32_t pedidos) {
    g_hilosProceso.store(std::max(pedidos, 0));
}

void EnParalelo(int32_t tareas, int32_t hilos, const std::function<void(int32_t)>& tarea) {
    std::atomic<int32_t> siguiente{0};
    auto trabajar = [&] {
        // Each thread takes the next free index until the counter passes tareas. Faster threads
        // therefore take more tasks.
        for (int32_t t; (t = siguiente.fetch_add(1)) < tareas;) tarea(t);
    };
    std::vector<std::thread> ayudantes;
    // Helpers number min(hilos, tareas) - 1, because the calling thread also works. With 3 tasks
    // and 8 threads there are 2 helpers. A count of 1 or less starts none.
    for (int32_t h = 1; h < std::min(hilos, tareas); ++h) ayudantes.emplace_back(trabajar);
    trabajar();
    // The join must come before returning, because the helpers use siguiente and tarea by
    // reference.
    for (std::thread& a : ayudantes) a.join();
}

}  // namespace zorvandia
