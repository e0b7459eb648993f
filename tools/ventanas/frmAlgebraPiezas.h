// Pieces the algebra and own-systems windows share: the look of their grids,
// a locked text box and the hidden "Guardando por favor espere ..." panel
// with its progress bar.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "core/Plataforma.h"
#include "files/ListadoApuestas.h"

#include "core/Idioma.h"
#include "widgets/RejillaNumeros.h"

class QFrame;
class QLineEdit;
class QPushButton;

namespace zorvandia {

class BarraProgreso;

// Own-system targets: dark blue text, marked light red.
EstiloRejilla EstiloDestino();

// A grid of the 50 numbers (5 rows of 10) or of the 11 stars (one row), named
// like its labels' prefix.
RejillaNumeros* CrearRejilla(QWidget* padre, const QString& prefijo, bool estrellas,
                             const EstiloRejilla& estilo);

// A push button named `nombre` that Enter does not press.
QPushButton* CrearBoton(QWidget* padre, const QString& nombre, const QString& texto);

// A locked text box named `nombre`, `ancho` pixels wide.
QLineEdit* CajaBloqueada(QWidget* padre, const QString& nombre, int ancho);

// The hidden wait panel picVentanaEspera: lbltituloProgress over the bar,
// which is returned through `barra`.
QFrame* CrearPanelGuardando(QWidget* padre, Idioma idioma, BarraProgreso*& barra);

// Runs a save that reports the bets written (`guardar` gets the progress
// callback): from the first report on the window's controls are disabled
// (`habilitar`(false)) and the wait panel shows the share of `total` written,
// yielding to the interface; afterwards the panel hides and the controls come
// back. A save refused before writing shows nothing.
void GuardarConEspera(QFrame* espera, BarraProgreso* barra, int64_t total, Plataforma& plataforma,
                      const std::function<void(bool)>& habilitar,
                      const std::function<void(const ProgresoListado&)>& guardar);

}  // namespace zorvandia
