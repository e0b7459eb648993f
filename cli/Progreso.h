// The one-line progress of long jobs on stderr: drawn only when stderr is a
// terminal and --quiet was not given, redrawn at most ten times a second
// within a stage (a new stage shows at once),
// erased when the job ends, so scripts and JSON never see it.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

#include "cli/Contexto.h"

namespace zorvandia::cli {

class LineaProgreso {
  public:
    // Active when stderr is a terminal and the run is not --quiet.
    explicit LineaProgreso(Contexto& contexto);
    ~LineaProgreso();
    LineaProgreso(const LineaProgreso&) = delete;
    LineaProgreso& operator=(const LineaProgreso&) = delete;

    // Draws the text, unless the last drawing of the same stage (the text
    // before its first colon) is less than 100 ms old.
    void Mostrar(const QString& texto);
    // Removes the line (nothing when none is drawn).
    void Borrar();
    bool activa() const { return activa_; }

  private:
    Contexto& contexto_;
    QTextStream& err_;
    bool activa_;
    bool dibujada_ = false;
    QString etapa_;
    QElapsedTimer reloj_;
};

}  // namespace zorvandia::cli
