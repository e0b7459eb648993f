/*
 * Builds the grids, buttons, locked boxes and saving panel that the algebra and own-systems
 * windows share, and drives a save with a progress display.
 */
#include "tools/ventanas/frmAlgebraPiezas.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Estado.h"
#include "core/Juego.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "widgets/BarraProgreso.h"
#include "widgets/Controles.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

EstiloRejilla EstiloDestino() {
    // Text, marked and third colours in EstiloRejilla's order: dark blue, light red, dark blue.
    return {QColor(0, 0, 192), QColor(255, 192, 192), QColor(0, 0, 192)};
}

RejillaNumeros* CrearRejilla(QWidget* padre, const QString& prefijo, bool estrellas,
                             const EstiloRejilla& estilo) {
    auto* rejilla =
        estrellas
            ? new RejillaNumeros(prefijo, NumEstrellas(), 1, NumEstrellas(), false, estilo, padre)
            : new RejillaNumeros(prefijo, kMaxNumeros, 5, 10, false, estilo, padre);
    rejilla->setObjectName(prefijo);
    return rejilla;
}

QPushButton* CrearBoton(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    // Without autoDefault, pressing Enter in the dialog does not click this button.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* CajaBloqueada(QWidget* padre, const QString& nombre, int ancho) {
    QLineEdit* caja = CrearCaja(padre, nombre);
    caja->setFixedWidth(ancho);
    return caja;
}

QFrame* CrearPanelGuardando(QWidget* padre, Idioma idioma, BarraProgreso*& barra) {
    auto* espera = new QFrame(padre);
    espera->setObjectName(u"picVentanaEspera"_s);
    espera->setFrameShape(QFrame::Box);
    auto* titulo =
        CrearTitulo(espera, u"lbltituloProgress"_s,
                    En(idioma).translate("frmAlgebraPiezas", "Guardando por favor espere ..."));
    barra = new BarraProgreso(espera);
    auto* c = new QVBoxLayout(espera);
    c->addWidget(titulo);
    c->addWidget(barra);
    // Starts hidden; GuardarConEspera shows it on the first progress report.
    espera->hide();
    return espera;
}

void GuardarConEspera(QFrame* espera, BarraProgreso* barra, int64_t total, Plataforma& plataforma,
                      const std::function<void(bool)>& habilitar,
                      const std::function<void(const ProgresoListado&)>& guardar) {
    // Tracks whether the wait panel has been shown, so controls are disabled only once.
    bool mostrado = false;
    guardar([&](int64_t escritas) {
        if (!mostrado) {
            habilitar(false);
            espera->show();
            mostrado = true;
        }
        // Percent of total written: 50 of 200 gives 25. A total of 0 shows 100 instead of dividing
        // by zero.
        barra->FijarPorcentaje(total > 0 ? static_cast<int>(escritas * 100 / total) : 100);
        // Yields to the platform after each report, so the bar repaints during a long save.
        plataforma.Ceder();
    });
    // If the save never reported progress, nothing was disabled or shown, so there is nothing to
    // undo.
    if (!mostrado) return;
    espera->hide();
    habilitar(true);
}

}  // namespace zorvandia
