/*
 * Carries out the algebra window's actions on SesionAlgebra's state. Loading, clearing and
 * choosing an operation first drop the kept result. Calcular checks the inputs with
 * ComprobarAlgebra, runs OperarSistemas on both systems' bets, adds stars by the rule and records
 * that rule with the result. The results box, the clipboard lines and the save all read that kept
 * result and its rule, so they follow the last run, not the current settings.
 */
#include "tools/AlgebraSesion.h"

#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

int32_t SesionAlgebra::Cargar(int i, const QString& ruta, bool conEstrellas, Idioma idioma,
                              Plataforma& plataforma,
                              const std::function<void(int32_t)>& progreso) {
    // The result belongs to the previous inputs, so it is dropped before either system changes.
    OlvidarResultado();
    auto& s = sistemas.at(static_cast<size_t>(i));
    s.Vaciar();
    s = CargarSistema(ruta, conEstrellas, idioma, plataforma, progreso);
    // The path is kept even when the import failed and left the system empty with cantidad 0.
    rutas.at(static_cast<size_t>(i)) = ruta;
    return s.cantidad;
}

void SesionAlgebra::Limpiar(int i) {
    OlvidarResultado();
    sistemas.at(static_cast<size_t>(i)).Vaciar();
    rutas.at(static_cast<size_t>(i)).clear();
}

void SesionAlgebra::ElegirOperacion(OperacionAlgebra nueva) {
    operacion = nueva;
    OlvidarResultado();
}

void SesionAlgebra::AlternarEstrellaResultado(int estrella) {
    // Star e maps to mark e-1. Toggling does not drop the result, because its stars were already
    // written into it.
    estrellasResultado.flip(static_cast<size_t>(estrella - 1));
}

QString SesionAlgebra::LineasResultado() const {
    return TextoListadoApuestas(resultado_, ConEstrellas());
}

void SesionAlgebra::OlvidarResultado() {
    resultado_.clear();
    // shrink_to_fit also releases the memory a large result held, not only its contents.
    resultado_.shrink_to_fit();
    hayResultado_ = false;
}

bool SesionAlgebra::Calcular(Idioma idioma, Plataforma& plataforma, Aleatorio& aleatorio) {
    // Dropping first means a refused run leaves no result, so a later save reports
    // SinSistemaParaGuardar.
    OlvidarResultado();
    const Msj mensaje = ComprobarAlgebra(operacion, sistemas[0].cantidad, sistemas[1].cantidad,
                                         regla, estrellasResultado);
    if (mensaje != Msj::Ninguno) {
        plataforma.MostrarMensaje(Mensaje(mensaje, idioma), Icono::Error);
        return false;
    }
    resultado_ = OperarSistemas(operacion, descendente, sistemas[0].apuestas, sistemas[1].apuestas);
    PonerEstrellasResultado(resultado_, regla, estrellasResultado, aleatorio);
    // Stored so that ConEstrellas, the box and a save keep this rule even if `regla` changes
    // afterwards.
    reglaResultado_ = regla;
    hayResultado_ = true;
    return true;
}

QString SesionAlgebra::TextoResultado(Idioma idioma, const QLocale& locale) const {
    if (!hayResultado_) return {};
    const int32_t total = NumApuestasResultado();
    QString texto = En(idioma).translate("AlgebraSesion", "Apuestas del sistema resultante: ") +
                    FormatoEntero(total, locale) + u"\r\n"_s;
    // An empty result shows only the count line.
    if (total == 0) return texto;
    const int32_t mostradas = std::min(total, kApuestasMostradas);
    const std::vector<uint8_t> primeras(
        resultado_.begin(), resultado_.begin() + int64_t{mostradas} * kAnchoApuestaFinal);
    texto += u"\r\n"_s + TextoListadoApuestas(primeras, ConEstrellas(), FinLinea::CRLF);
    if (total > mostradas)
        texto += En(idioma).translate("AlgebraSesion", "... y ") +
                 FormatoEntero(total - mostradas, locale) +
                 En(idioma).translate("AlgebraSesion", " apuestas más") + u"\r\n"_s;
    return texto;
}

bool GuardarResultadoAlgebra(const QString& ruta, const std::vector<uint8_t>& resultado,
                             ReglaEstrellas regla, QString& error,
                             const ProgresoListado& progreso) {
    // Stars are written unless the rule was SinEstrellas, which leaves star bytes 0 in every row.
    return GuardarListadoApuestas(ruta, resultado, regla != ReglaEstrellas::SinEstrellas, error,
                                  FinLinea::CRLF, progreso);
}

bool SesionAlgebra::Guardar(Idioma idioma, DialogosFichero& dialogos, Plataforma& plataforma,
                            const ProgresoListado& progreso) const {
    // Two separate refusals: no run since the last change, and a run that gave no bets, such as an
    // intersection of systems with no bet in common.
    if (!hayResultado_) {
        plataforma.MostrarMensaje(Mensaje(Msj::SinSistemaParaGuardar, idioma), Icono::Error);
        return false;
    }
    if (NumApuestasResultado() == 0) {
        plataforma.MostrarMensaje(Mensaje(Msj::SistemaResultanteVacio, idioma), Icono::Error);
        return false;
    }
    dialogos.ajustes.DialogoFiltro = FiltrosASCII(idioma);
    dialogos.ajustes.DialogoIndiceFiltro = 1;
    dialogos.ajustes.DialogoFichero = u"Sistema.txt"_s;
    dialogos.ajustes.DialogoTitulo = En(idioma).translate("AlgebraSesion", "Guardar Sistema");
    const QString ruta = dialogos.DialogoGuardar(plataforma);
    // An empty path returns false without any message.
    if (ruta.isEmpty()) return false;
    QString error;
    // Saves with reglaResultado_, the rule of the run, not the one currently chosen.
    if (GuardarResultadoAlgebra(ruta, resultado_, reglaResultado_, error, progreso)) return true;
    plataforma.MostrarMensaje(u"ERROR: "_s + error, Icono::Error);
    return false;
}

}  // namespace zorvandia
