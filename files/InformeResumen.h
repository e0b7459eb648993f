// The summary report (InformeResumen): program, name and cost of the
// combination, the grids of marked numbers and stars, the ASCII origin and one
// section per checked filter with its settings. Built as text in the current
// language (CR LF line ends), written to "ZORVAN_INFORME.txt" in the program's
// folder and opened in the text editor.
#pragma once

#include <QLocale>
#include <QString>

#include "core/Estado.h"
#include "core/Plataforma.h"
#include "files/VistaBase.h"

namespace zorvandia {

inline constexpr char16_t kFicheroInformeResumen[] = u"ZORVAN_INFORME.txt";

// The report's text. `web` is the vendor's address shown on its third line.
QString TextoInformeResumen(const VistaBase& vista, const Estado& estado,
                            const CuentasVista& cuentas, const QString& web, const QLocale& locale);

// The grid lines of the marked numbers (nine) and stars (four).
QString RejillaNumerosInforme(const MarcasNumeros& numeros);
QString RejillaEstrellasInforme(const MarcasEstrellas& estrellas);

// Writes the report and opens it; Msj::ErrorBlocDeNotas on failure.
bool InformeResumen(const VistaBase& vista, const Estado& estado, const CuentasVista& cuentas,
                    const QString& web, const QLocale& locale, Plataforma& plataforma);

}  // namespace zorvandia
