#include "cli/Progreso.h"

#include <unistd.h>

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kIntervaloMs = 100;
constexpr qsizetype kAnchoLinea = 79;

}  // namespace

LineaProgreso::LineaProgreso(Contexto& contexto)
    : contexto_(contexto),
      err_(contexto.err),
      activa_(!contexto.comunes.silencio && isatty(STDERR_FILENO) == 1) {
    if (activa_) contexto_.progreso = this;
}

LineaProgreso::~LineaProgreso() {
    Borrar();
    if (contexto_.progreso == this) contexto_.progreso = nullptr;
}

void LineaProgreso::Mostrar(const QString& texto) {
    if (!activa_) return;
    // A new stage (its label before the colon changes) is drawn at once, so
    // that even a short one shows; within a stage, at most ten times a second.
    const QString etapa = texto.section(u':', 0, 0);
    if (dibujada_ && etapa == etapa_ && reloj_.isValid() && reloj_.elapsed() < kIntervaloMs) return;
    etapa_ = etapa;
    reloj_.start();
    // Back to the line's start, the text, then clear what an older, longer text left.
    err_ << '\r' << texto.left(kAnchoLinea) << "\x1b[K" << Qt::flush;
    dibujada_ = true;
}

void LineaProgreso::Borrar() {
    if (!dibujada_) return;
    err_ << "\r\x1b[K" << Qt::flush;
    dibujada_ = false;
}

}  // namespace zorvandia::cli
