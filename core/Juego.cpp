#include "core/Juego.h"

#include <QSettings>
#include <QString>

#include <atomic>

#include "core/Ajustes.h"

namespace zorvandia {

namespace {

// The game being played, chosen once at start (settings or --max-star) and
// again from the main window's menu; read from any thread.
std::atomic<int> numEstrellas{kEstrellasJuegoClasico};

}  // namespace

int NumEstrellas() {
    return numEstrellas.load(std::memory_order_relaxed);
}

void FijarNumEstrellas(int estrellas) {
    numEstrellas.store(estrellas == kMaxEstrellas ? kMaxEstrellas : kEstrellasJuegoClasico,
                       std::memory_order_relaxed);
}

int EstrellasGuardadas() {
    // The rule of --max-star: 11 or 12, anything else noted and ignored.
    const auto valor =
        EnteroGuardado(QString::fromUtf16(kClaveEstrellas), kEstrellasJuegoClasico, kMaxEstrellas);
    return static_cast<int>(valor.value_or(kEstrellasJuegoClasico));
}

void GuardarEstrellas(int estrellas) {
    QSettings().setValue(QString::fromUtf16(kClaveEstrellas),
                         EsNumEstrellasValido(estrellas) ? estrellas : kEstrellasJuegoClasico);
}

}  // namespace zorvandia
