// The about box and the author window without widgets: their texts in both
// languages and the star field that drifts behind the about box. The window
// advances the field on a timer and paints it; everything it shows comes from
// here.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "core/Aleatorio.h"
#include "core/Idioma.h"

namespace zorvandia {

struct TextosAcercaDe {
    QString titulo;    // window caption
    QString programa;  // lblPrograma
    QString fecha;     // lblFecha
    QString enlace;    // lblLinkKestrova: the web address
    QString tooltipEnlace;
};

TextosAcercaDe TextosDeAcercaDe(Idioma idioma, const QString& direccionWeb);

struct TextosAutor {
    QString titulo;         // "AUTOR"
    QString tooltipImagen;  // the author picture
    QString tooltipVolver;  // cmdVolver(0)
};

TextosAutor TextosDeAutor(Idioma idioma);

// A star: position (x, y) in pixels and radius s.
struct Estrella {
    double x = 0, y = 0, s = 0;
};

// The field of stars moving to the right, each at a speed of its size; a star
// that leaves on the right comes back from the left at a new height and size.
class CampoEstrellas {
  public:
    static constexpr int kNumEstrellas = 151;
    static constexpr double kDivisorVelocidad = 4;
    static constexpr double kTamanoMaximo = 3;

    // Scatters the stars to the left of a field of the given size.
    CampoEstrellas(double ancho, double alto, Aleatorio& aleatorio);

    // One step of every star.
    void Avanzar();
    // How many steps have run (the window's tests read it).
    int64_t Pasos() const { return pasos_; }
    const std::vector<Estrella>& Estrellas() const { return estrellas_; }

  private:
    void Renacer(Estrella& e);

    double ancho_, alto_;
    Aleatorio& aleatorio_;
    std::vector<Estrella> estrellas_;
    int64_t pasos_ = 0;
};

}  // namespace zorvandia
