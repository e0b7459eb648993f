// Pieces the algebra and own-systems windows share: the look of their grids,
// a locked text box and the hidden "Guardando por favor espere ..." panel
// with its progress bar.
#pragma once

#include <QString>
#include <cstdint>

#include "widgets/RejillaNumeros.h"

class QFrame;
class QLineEdit;

namespace zorvandia {

class BarraProgreso;

// Loaded systems: dark blue text, marked light yellow (numbers and stars).
EstiloRejilla EstiloAlgebra();
// Own-system targets: dark blue text, marked light red.
EstiloRejilla EstiloDestino();

// A grid of the 50 numbers (5 rows of 10) or of the 11 stars (one row), named
// like its labels' prefix.
RejillaNumeros* CrearRejilla(QWidget* padre, const QString& prefijo, bool estrellas,
                             const EstiloRejilla& estilo);

// A locked text box named `nombre`, `ancho` pixels wide.
QLineEdit* CajaBloqueada(QWidget* padre, const QString& nombre, int ancho);

// The hidden wait panel picVentanaEspera: lbltituloProgress over the bar,
// which is returned through `barra`.
QFrame* CrearPanelGuardando(QWidget* padre, int16_t idioma, BarraProgreso*& barra);

}  // namespace zorvandia
