// Prints a detailed report through the standard print dialog, which also
// offers printing to a PDF file; and opens the print window for a caller
// (main window, checker, own systems).
#pragma once

#include <QPrinter>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "core/Idioma.h"
#include "core/Plataforma.h"
#include "print/InformeImpreso.h"
#include "print/LogicaImprimir.h"

namespace zorvandia {

// Lets the user choose the printer (or a PDF file); false when cancelled.
using ElegirImpresora = std::function<bool(QPrinter& impresora, QWidget* padre)>;

// The system's standard print dialog.
bool DialogoImpresionEstandar(QPrinter& impresora, QWidget* padre);

// Asks for the printer, then prints the report on it; a PDF file chosen in
// the dialog is written through the safe path. A failure shows Msj::ErrorImprimir
// with its reason. True when the report was printed.
bool ImprimirInformeConDialogo(const InformeImpreso& informe, Idioma idioma, Plataforma& plataforma,
                               QWidget* padre,
                               const ElegirImpresora& elegir = DialogoImpresionEstandar);

// Opens frmImprimir modally for the caller's bets (origin, count, the bets).
void AbrirVentanaImprimir(ConfiguracionImpresion& config, const EntradaImprimir& entrada,
                          Idioma idioma, Plataforma& plataforma, QWidget* padre);

}  // namespace zorvandia
