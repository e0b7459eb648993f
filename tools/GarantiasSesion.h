// What the guarantees window does, without the window: the chosen reference
// set and level, the calculation with its stop request, the display it shows,
// and the report and save actions. The window only reads this object, shows
// it and calls it.
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <functional>

#include "core/Estado.h"
#include "core/Plataforma.h"
#include "files/DialogosFichero.h"
#include "tools/GarantiasMotor.h"
#include "tools/GarantiasVista.h"

namespace zorvandia {

// What the window shows on opening: the option titles with their counts.
struct TitulosGarantias {
    std::array<QString, 3> titulos;    // lbltitulo(0..2)
    bool importadoDisponible = false;  // optTipoGarantias(1) enabled
};

class SesionGarantias {
  public:
    // `condicionadas` is the main window's count of filtered bets and
    // `desdeFichero` whether its base is an imported ASCII file.
    SesionGarantias(const Estado& estado, int64_t condicionadas, bool desdeFichero,
                    const QLocale& locale);

    TitulosGarantias Titulos() const;
    SistemaReferencia Sistema() const { return sistema_; }
    int Nivel() const { return nivel_; }
    const ResultadoGarantias& Resultado() const { return resultado_; }
    const VistaGarantias& Vista() const { return vista_; }

    // Chooses a reference set: the level goes back to 5 for the imported and
    // conditioned systems; the results and the display are cleared.
    void ElegirSistema(SistemaReferencia sistema);
    // Chooses a level: the rows it allows are shown and a calculation runs.
    bool ElegirNivel(int nivel, Plataforma& plataforma, const std::function<void(int)>& progreso);
    // Clears the display, calculates (yielding through the platform and
    // reporting progress 0..100) and shows the results. False when stopped,
    // or after a run-time failure, shown as "ERROR: " and its description.
    bool Calcular(Plataforma& plataforma, const std::function<void(int)>& progreso);
    // The stop button: the running calculation ends at its next yield; an
    // empty summary shows the stopped notice.
    void Detener();
    // Results and display back to their state before any calculation.
    void Limpiar();

    // The lines above the tabulated report.
    QString CabeceraInforme() const;
    bool VerInforme(Plataforma& plataforma) const;
    // Saves the cases whose best result is below `debajoDe` (kTodosLosCasos:
    // every case) to a file the user chooses.
    bool Guardar(int debajoDe, DialogosFichero& dialogos, Plataforma& plataforma);

  private:
    const Estado& estado_;
    int64_t condicionadas_;
    bool desdeFichero_;
    QLocale locale_;
    SistemaReferencia sistema_ = SistemaReferencia::Total;
    int nivel_ = 5;
    bool detener_ = false;
    ResultadoGarantias resultado_;
    VistaGarantias vista_;
};

}  // namespace zorvandia
