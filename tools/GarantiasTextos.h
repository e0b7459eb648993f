// The texts of the guarantees window in every language: the fixed captions
// and tooltips as a table (control, property, Spanish source), and the
// texts that carry a count or a level.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/Idioma.h"
#include "core/TextoControl.h"
#include "tools/GarantiasCasos.h"

namespace zorvandia {

const std::vector<TextoControl>& TextosGarantias();

QString TituloVentanaGarantias(Idioma idioma);
// The title of a reference set's option ("Garantías sobre el SISTEMA TOTAL").
QString TituloReferencia(SistemaReferencia sistema, Idioma idioma);
// " (" + the count as "#,#,0" + " Apuestas)" / " Tickets)".
QString CuentaReferencia(int64_t apuestas, Idioma idioma, const QLocale& locale);
// The six items of the level list: "Todas", "si 1 Aciertos" .. "si 5 Aciertos".
QStringList NivelesGarantias(Idioma idioma);
// "Apuestas actuales : " / "Current tickets : " and the count as "#,#,0".
QString TextoApuestasActuales(int64_t apuestas, Idioma idioma, const QLocale& locale);

}  // namespace zorvandia
