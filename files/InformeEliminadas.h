// The eliminated-bets report (InformeEliminadas): the initial, eliminated,
// conditioned and reduced counts, then the bets removed by each checked
// filter, every count multiplied by the star pairs. Written to
// "ZORVAN_RESUMEN.txt" in the program's folder and opened in the text editor.
#pragma once

#include <QLocale>
#include <QString>

#include "core/Estado.h"
#include "core/Plataforma.h"
#include "files/VistaBase.h"

namespace zorvandia {

inline constexpr char16_t kFicheroInformeEliminadas[] = u"ZORVAN_RESUMEN.txt";

QString TextoInformeEliminadas(const Estado& estado, const CuentasVista& cuentas,
                               const QLocale& locale);

// Writes the report and opens it; Msj::ErrorBlocDeNotas on failure.
bool InformeEliminadas(const Estado& estado, const CuentasVista& cuentas, const QLocale& locale,
                       Plataforma& plataforma);

}  // namespace zorvandia
