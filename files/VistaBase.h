// What the file actions read from and write to the main window: the marks of
// the grid, the origin, the BASE and ASCII file boxes and the reduction
// options (VistaBase), and the counts shown beside them (CuentasVista, read by
// the reports only). The window fills the view from its widgets before an
// action and shows it again afterwards.
//
// The filter check boxes chkFiltros(0..9) are not here: their values live in
// Estado::Activados (0 off, 1 on, 2 grey), which the window mirrors.
#pragma once

#include <QString>
#include <cstdint>

#include "engine/AjustesReduccion.h"
#include "engine/Estrellas.h"

namespace zorvandia {

// The BASE file box's text before any file is saved or opened.
inline constexpr char16_t kBaseSinGuardar[] = u"Sin guardar.xml";

struct VistaBase {
    MarcasNumeros numeros;      // lblNumero(i) marked: bit i (number i+1)
    MarcasEstrellas estrellas;  // lblEstrella(i) marked: bit i (star i+1)
    bool desdeFichero = false;  // optBase(1) selected: the base comes from an ASCII file
    QString ficheroBASE = QString::fromUtf16(kBaseSinGuardar);  // txtFicheroBASE text
    QString rutaBASE;                                           // its tooltip: the whole path
    QString ficheroASCII;                                       // txtFicheroASCII text (file name)
    QString rutaASCII;                                          // its tooltip: the whole path
    // cboTipoReduccion, txtPorcentaje, optTipo, txtNColumnas, chkActivarCiclos,
    // chkAleatorio, with the window's start-up values.
    OpcionesReduccionTexto reduccion{
        kGarantia5, QStringLiteral("100"), QStringLiteral("1"), false, true, false};
    int16_t modoEstrellas = kEstrellasTodosLosPares;  // cboTipoReduccionEstrellas position
};

// The count boxes of the main window, as numbers.
struct CuentasVista {
    int64_t iniciales = 0;      // txtApuestasIniciales
    int64_t condicionadas = 0;  // txtApuestasCondicionadas
    int64_t reducidas = 0;      // txtApuestasReducidas
    int32_t multiplicador = 0;  // star pairs per bet of numbers (lblEstrellasCondicionadasAUX)
};

}  // namespace zorvandia
