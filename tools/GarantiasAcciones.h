// The two file actions of the guarantees tool, without the window: the
// tabulated report (the shown grid as aligned columns with the summary under
// it, opened in the text editor) and the save of the reference system's
// bets (every case, or only the "holes": the cases whose best result is below
// a chosen number of hits) as bet lines the ASCII import reads back.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/Estado.h"
#include "core/Plataforma.h"
#include "files/DialogosFichero.h"
#include "tools/GarantiasMotor.h"
#include "tools/GarantiasVista.h"

namespace zorvandia {

inline constexpr char16_t kFicheroGarantias[] = u"ZORVAN_GARANTIAS.txt";
// A threshold above every best result: the save then writes every case.
inline constexpr int kTodosLosCasos = kMaxAciertos + 1;

// Results count as calculated while the cases label of b = 5 has a caption.
inline bool HayGarantias(const VistaGarantias& vista) {
    return !vista.apuestas[kMaxAciertos].isEmpty();
}

// The report: the header lines, the visible rows as columns (cases,
// percentage label, the cells "de 5" .. "de 0") and the summary text.
QString TextoInformeGarantias(const VistaGarantias& vista, const QString& cabecera, Idioma idioma);

// Writes the report to the program's folder and opens it in the text editor;
// Msj::GarantiasNoCalculadas when nothing was calculated.
bool VerInformeGarantias(const VistaGarantias& vista, const QString& cabecera, Idioma idioma,
                         Plataforma& plataforma);

// The choices of which bets the save writes: "Todas las apuestas" (index 0,
// every case), then "Con menos de i aciertos" (index i = 1..5).
QStringList OpcionesGuardarGarantias(Idioma idioma);
// The threshold of a choice: kTodosLosCasos for index 0, i for index i.
inline int DebajoDeGuardado(int indice) {
    return indice <= 0 ? kTodosLosCasos : indice;
}
// The choice that matches a level (the level's numbers per case).
inline int IndiceGuardado(int nivel) {
    return NumerosPorCaso(nivel);
}

// The refusal shown when the cases are not whole bets (levels 1..4).
QString AvisoCasosIncompletos(Idioma idioma);

// The cases of the reference set whose best result is below `debajoDe`, as
// final-bet rows (five numbers, stars 1 and 2). Empty with `detenido` set
// when the observer stopped the walk.
std::vector<uint8_t> AgujerosGarantias(const Estado& estado, SistemaReferencia sistema, int nivel,
                                       const std::vector<uint8_t>& finales, int debajoDe,
                                       ObservadorGarantias& observador, bool& detenido);

// The save action: Msj::GarantiasNoCalculadas without results, a refusal for cases shorter
// than five numbers, then the save dialog and the bet lines of the chosen
// cases (Msj::ErrorGuardarReduccion with the reason when the file cannot be written).
// Returns true when the file was written.
bool GuardarGarantias(const VistaGarantias& vista, const Estado& estado, SistemaReferencia sistema,
                      int nivel, int debajoDe, DialogosFichero& dialogos, Plataforma& plataforma,
                      ObservadorGarantias& observador);

}  // namespace zorvandia
