/*
 * Keeps the checker's state between window events: which source fills Estado::ApuestasEscrutar,
 * the last file's bets, the last scoring with its summary, and the page shown. Activar and
 * CambiarModo choose the source, and Cargar copies it into the check set. EscrutarMarcas scores
 * that set and resets the page to 1; MostrarBoleto then pages through it.
 */
#include "tools/EscrutarSesion.h"

#include <algorithm>

#include "core/Mensajes.h"
#include "files/ImportarASCII.h"

namespace zorvandia {

SesionEscrutar::SesionEscrutar(Estado& estado, Plataforma& plataforma, QLocale locale)
    : estado_(estado), plataforma_(plataforma), locale_(std::move(locale)) {}

void SesionEscrutar::Activar(int32_t apuestasFinales) {
    apuestasFinales_ = std::clamp(apuestasFinales, 0, estado_.NumApuestasFinales());
    // When the final system has no bets, actualPermitido_ stays false, so a later
    // CambiarModo(true) keeps file mode. Nothing happens when the session is already in file mode.
    if (apuestasFinales_ >= 1 && modoActual_) {
        Cargar();
    } else if (modoActual_) {
        actualPermitido_ = false;
        CambiarModo(false);
    }
}

bool SesionEscrutar::CambiarModo(bool actual) {
    const bool nuevo = actual && actualPermitido_;
    if (nuevo == modoActual_) return false;
    modoActual_ = nuevo;
    // Any real mode change drops the imported bets, so going back to file mode starts with an
    // empty check set.
    ApuestasFichero.clear();
    Cargar();
    return true;
}

void SesionEscrutar::Cargar() {
    const auto& origen = modoActual_ ? estado_.ApuestasFinales : ApuestasFichero;
    const size_t n =
        modoActual_ ? static_cast<size_t>(apuestasFinales_) * kAnchoApuestaFinal : origen.size();
    // File mode copies the whole file set; current mode copies only the first apuestasFinales_
    // rows of seven bytes.
    estado_.ApuestasEscrutar.assign(origen.begin(), origen.begin() + static_cast<long>(n));
}

int32_t SesionEscrutar::ImportarFichero(const QString& ruta,
                                        const std::function<void(int32_t)>& progreso) {
    ContadoresASCII contadores;
    const int32_t n = ImportarASCII(ruta, ApuestasFichero, true, contadores, estado_.Idioma,
                                    plataforma_, progreso);
    // A zero count leaves no bets in the file set. In current mode Cargar reloads the final
    // system, so the file's bets are not checked.
    if (n == 0) ApuestasFichero.clear();
    Cargar();
    return n;
}

bool SesionEscrutar::EscrutarMarcas(const MarcasNumeros& numeros, const MarcasEstrellas& estrellas,
                                    const std::function<void()>& ceder) {
    std::array<uint8_t, kAnchoApuestaFinal> ganadora{};
    if (!LeerCombinacionGanadora(numeros, estrellas, ganadora)) {
        plataforma_.MostrarMensaje(Mensaje(Msj::EscrutarCincoYDos, estado_.Idioma), Icono::Aviso);
        return false;
    }
    // The BASE file holds the winning combination: a new one is a change to save.
    if (ganadora != estado_.CombinacionGanadora) {
        estado_.CombinacionGanadora = ganadora;
        estado_.BaseGuardada = false;
    }
    escrutinio_ = Escrutar(estado_.ApuestasEscrutar, estado_.CombinacionGanadora, ceder);
    textoPremios_ =
        TextoResumenPremios(Apuestas(), escrutinio_.contadores, estado_.Idioma, locale_);
    boleto_ = 1;
    return true;
}

PaginaBoletos SesionEscrutar::MostrarBoleto(int32_t k) {
    boleto_ = k;
    return PaginaEscrutar(estado_.ApuestasEscrutar, escrutinio_, estado_.CombinacionGanadora, k);
}

void SesionEscrutar::Cerrar() {
    estado_.ApuestasEscrutar.clear();
    estado_.ApuestasEscrutar.shrink_to_fit();
    ApuestasFichero.clear();
    ApuestasFichero.shrink_to_fit();
    escrutinio_ = {};
}

}  // namespace zorvandia
