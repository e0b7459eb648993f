// What the file actions read from and write to the main window: what a
// calculation reads (the marks of the grid, the origin, the reduction options:
// EntradaCalculo) with the BASE and ASCII file boxes (VistaBase), and the
// counts shown beside them (CuentasVista, read by the reports only). The window fills the view from
// its widgets before an action and shows it again afterwards.
//
// The filter check boxes chkFiltros(0..9) are not here: their values live in
// Estado::Activados (0 off, 1 on, 2 grey), which the window mirrors.
#pragma once

#include <QString>
#include <cstdint>

#include "engine/AjustesReduccion.h"
#include "engine/Calculo.h"
#include "engine/Estrellas.h"

namespace zorvandia {

// The BASE file box's text before any file is saved or opened.
inline constexpr char16_t kBaseSinGuardar[] = u"Sin guardar.xml";

// The inherited EntradaCalculo: lblNumero(i) marked as bit i of numeros
// (number i+1), lblEstrella(i) of estrellas, optBase(1) selected as
// desdeFichero; the reduction options and cboTipoReduccionEstrellas with the
// window's start-up values.
struct VistaBase : EntradaCalculo {
    VistaBase() {
        // cboTipoReduccion, txtPorcentaje, txtNColumnas, optTipo, chkActivarCiclos, chkAleatorio.
        reduccion = {kGarantia5, QStringLiteral("100"), QStringLiteral("1"), false, true, false};
    }
    QString ficheroBASE = QString::fromUtf16(kBaseSinGuardar);  // txtFicheroBASE text
    QString rutaBASE;                                           // its tooltip: the whole path
    QString ficheroASCII;                                       // txtFicheroASCII text (file name)
    QString rutaASCII;                                          // its tooltip: the whole path
};

// The count boxes of the main window, as numbers.
struct CuentasVista {
    int64_t iniciales = 0;      // txtApuestasIniciales
    int64_t condicionadas = 0;  // txtApuestasCondicionadas
    int64_t reducidas = 0;      // txtApuestasReducidas
    int32_t multiplicador = 0;  // star pairs per bet of numbers (lblEstrellasCondicionadasAUX)
};

}  // namespace zorvandia
