/*
 * Ties the guarantees calculation, its display and the save to the window's choices. ElegirSistema
 * and ElegirNivel set the reference set and the level. Calcular clears the old results and runs
 * CalcularGarantias with an observer that yields through the platform and reads the detener_ flag,
 * then builds the display from the result. Detener only raises that flag, which the running work
 * reads at its next yield point. Run-time exceptions from the calculation or the save are caught
 * and shown as an error message.
 */
#include "tools/GarantiasSesion.h"

#include <exception>

#include "core/Combinatoria.h"
#include "core/Juego.h"
#include "tools/GarantiasAcciones.h"
#include "tools/GarantiasTextos.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// The calculation's yield points: the interface runs, then the stop request
// set by the stop button is read.
class ObservadorSesion : public ObservadorGarantias {
  public:
    // Keeps references to the session's stop flag and to the caller's progress callback, so both
    // must outlive the observer. The flag is read live, so a Detener call made during a yield
    // reaches the running calculation.
    ObservadorSesion(Plataforma& plataforma, const bool& detener,
                     const std::function<void(int)>& progreso)
        : plataforma_(plataforma), detener_(detener), progreso_(progreso) {}
    void Progreso(int32_t porcentaje) override {
        if (progreso_) progreso_(porcentaje);
    }
    bool Detenido() override {
        // Yields before reading the flag, so that a pending stop-button press is handled and seen
        // at this point.
        plataforma_.Ceder();
        return detener_;
    }

  private:
    Plataforma& plataforma_;
    const bool& detener_;
    const std::function<void(int)>& progreso_;
};

// A run-time failure of an action (memory exhausted...): "ERROR: " and its description.
void MostrarFallo(const std::exception& e, Plataforma& plataforma) {
    plataforma.MostrarMensaje(u"ERROR: "_s + QString::fromUtf8(e.what()), Icono::Error);
}

}  // namespace

SesionGarantias::SesionGarantias(const Estado& estado, int64_t condicionadas, bool desdeFichero,
                                 const QLocale& locale)
    : estado_(estado),
      condicionadas_(condicionadas),
      desdeFichero_(desdeFichero),
      locale_(locale) {}

TitulosGarantias SesionGarantias::Titulos() const {
    const Idioma idioma = estado_.Idioma;
    TitulosGarantias t;
    t.titulos[0] = TituloReferencia(SistemaReferencia::Total, idioma) +
                   CuentaReferencia(COMBINAT(estado_.NumNumeros, kAnchoApuesta), idioma, locale_);
    t.importadoDisponible = desdeFichero_;
    t.titulos[1] = TituloReferencia(SistemaReferencia::Importado, idioma);
    // Without an imported file the option still gets its title, but no count, and
    // importadoDisponible disables it.
    if (desdeFichero_)
        t.titulos[1] += CuentaReferencia(estado_.NumApuestasImportadas, idioma, locale_);
    t.titulos[2] = TituloReferencia(SistemaReferencia::Condicionado, idioma) +
                   CuentaReferencia(condicionadas_, idioma, locale_);
    return t;
}

void SesionGarantias::ElegirSistema(SistemaReferencia sistema) {
    sistema_ = sistema;
    // Only the total system keeps its chosen level; the other two always work at level 5, which
    // shows every row.
    if (sistema != SistemaReferencia::Total) nivel_ = kMaxAciertos;
    Limpiar();
    vista_.visibles = FilasVisibles(nivel_);
}

bool SesionGarantias::ElegirNivel(int nivel, Plataforma& plataforma,
                                  const std::function<void(int)>& progreso) {
    nivel_ = nivel;
    vista_.visibles = FilasVisibles(nivel);
    return Calcular(plataforma, progreso);
}

bool SesionGarantias::Calcular(Plataforma& plataforma, const std::function<void(int)>& progreso) {
    // Clearing first means a failed or stopped run never shows an earlier run's results. Resetting
    // detener_ keeps an old stop request from ending this run at its first yield.
    Limpiar();
    detener_ = false;
    ObservadorSesion observador(plataforma, detener_, progreso);
    try {
        resultado_ =
            CalcularGarantias(estado_, sistema_, nivel_, estado_.ApuestasFinales, observador);
    } catch (const std::exception& e) {
        // Drops whatever was partly accumulated before the failure.
        Limpiar();
        MostrarFallo(e, plataforma);
        return false;
    }
    // Built even after a stop: it shows the cases counted so far, with percentages taken over
    // those cases only.
    vista_ = MostrarGarantias(resultado_, nivel_, estado_.Idioma, locale_);
    return !resultado_.detenido;
}

void SesionGarantias::Detener() {
    detener_ = true;
    // An empty summary becomes the stopped notice; a summary already shown is kept.
    vista_.resumen = ResumenAlDetener(vista_.resumen, estado_.Idioma);
}

void SesionGarantias::Limpiar() {
    resultado_.Limpiar();
    // The visible rows depend on the level, not on the results, so they survive the clearing.
    const auto visibles = vista_.visibles;
    vista_ = VistaGarantias{};
    vista_.visibles = visibles;
}

QString SesionGarantias::CabeceraInforme() const {
    const Idioma idioma = estado_.Idioma;
    QString cabecera =
        TituloVentanaGarantias(idioma) + u"\r\n"_s + TituloReferencia(sistema_, idioma);
    // Only the total system names its level, picked from the level list by index;
    // QStringList::value gives an empty string for an index outside the list.
    if (sistema_ == SistemaReferencia::Total)
        cabecera += u" - "_s + NivelesGarantias(idioma).value(nivel_);
    return cabecera + u"\r\n"_s +
           TextoApuestasActuales(estado_.NumApuestasFinales(), idioma, locale_);
}

bool SesionGarantias::VerInforme(Plataforma& plataforma) const {
    return VerInformeGarantias(vista_, CabeceraInforme(), estado_.Idioma, plataforma);
}

bool SesionGarantias::Guardar(int debajoDe, DialogosFichero& dialogos, Plataforma& plataforma) {
    // The save can be stopped too: the flag is reset, and the observer gets an empty progress
    // function that it skips.
    detener_ = false;
    const std::function<void(int)> sinProgreso;
    ObservadorSesion observador(plataforma, detener_, sinProgreso);
    try {
        return GuardarGarantias(vista_, estado_, sistema_, nivel_, debajoDe, dialogos, plataforma,
                                observador);
    } catch (const std::exception& e) {
        MostrarFallo(e, plataforma);
        return false;
    }
}

}  // namespace zorvandia
