#include "core/Juego.h"

#include <QSettings>
#include <QString>

#include <atomic>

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
    bool ok = false;
    const int valor =
        QSettings().value(QString::fromUtf16(kClaveEstrellas), kEstrellasJuegoClasico).toInt(&ok);
    return ok && EsNumEstrellasValido(valor) ? valor : kEstrellasJuegoClasico;
}

void GuardarEstrellas(int estrellas) {
    QSettings().setValue(QString::fromUtf16(kClaveEstrellas),
                         EsNumEstrellasValido(estrellas) ? estrellas : kEstrellasJuegoClasico);
}

}  // namespace zorvandia
