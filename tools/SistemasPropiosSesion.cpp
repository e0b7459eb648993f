/*
 * Holds the state of the own-systems window: the source, the targets, the order boxes and the
 * translated bets. Loading resets the order and the bets left by the previous source. Ver and
 * Guardar both go through Traducir. Traducir runs PrepararTraduccion, which may ask about left-out
 * targets, then runs the checks and builds the tables, and only on success replaces `destino_`.
 * Cerrar frees the source and the bets but keeps the targets and the order.
 */
#include "tools/SistemasPropiosSesion.h"

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/CarpetaPrograma.h"
#include "files/DocumentoXML.h"
#include "files/LecturaBase.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

int32_t SesionSistemasPropios::CargarOrigen(const QString& rutaOrigen, Idioma idioma,
                                            Plataforma& plataforma,
                                            const std::function<void(int32_t)>& progreso) {
    // Everything is reset before loading, so a failed load leaves no stale bets, order or library
    // numbers behind.
    origen.Vaciar();
    destino_.clear();
    eligeOrden = false;
    orden = OrdenElegido{};
    numerosSistema = 0;
    ruta = rutaOrigen;
    origen = CargarSistema(rutaOrigen, true, idioma, plataforma, progreso);
    return origen.cantidad;
}

int32_t SesionSistemasPropios::CargarBiblioteca(const SistemaBiblioteca& sistema, Idioma idioma,
                                                Plataforma& plataforma,
                                                const std::function<void(int32_t)>& progreso) {
    CargarOrigen(sistema.ruta, idioma, plataforma, progreso);
    // CargarOrigen has just set this back to 0. It is set only when the load succeeded, so a
    // failed library load behaves like the user's own file.
    if (origen.cantidad > 0) numerosSistema = sistema.numeros;
    return origen.cantidad;
}

QString SesionSistemasPropios::PorcentajesNumeros(const QLocale& locale) const {
    return LineasFrecuencia(origen.ContadorNumeros, origen.cantidad, locale);
}

QString SesionSistemasPropios::PorcentajesEstrellas(const QLocale& locale) const {
    return LineasFrecuencia(origen.ContadorEstrellas, origen.cantidad, locale);
}

void SesionSistemasPropios::DestinosAlAzar(int x, Aleatorio& aleatorio) {
    numerosDestino = NumerosAlAzar(x, aleatorio);
}

bool SesionSistemasPropios::DestinosDesdeBase(const QString& rutaBase, Idioma idioma,
                                              Plataforma& plataforma) {
    DocumentoXML documento;
    documento.CargarFichero(rutaBase);
    // The combination is read even if parsing fails; only afterwards is the parse result checked.
    LeerCombinacionBase(documento, numerosDestino, estrellasDestino);
    if (documento.ErrorAnalisis() == kXmlCorrecto) return true;
    plataforma.MostrarMensaje(Mensaje(Msj::ErrorAbrirFichero, idioma), Icono::Error);
    return false;
}

void SesionSistemasPropios::AlternarElegirOrden() {
    eligeOrden = !eligeOrden;
    orden = OrdenElegido{};
}

namespace {

template <size_t N>
bool Elegir(std::array<uint8_t, N>& elegidos, int d, uint8_t s, Msj mensaje, Idioma idioma,
            Plataforma& plataforma) {
    // `d` is 1-based. A `d` outside 1..N makes at() throw std::out_of_range, and d = 0 wraps to
    // the largest size_t.
    const size_t i = static_cast<size_t>(d - 1);
    if (PuedeElegirse(elegidos, i, s)) {
        elegidos.at(i) = s;
        return true;
    }
    plataforma.MostrarMensaje(Mensaje(mensaje, idioma), Icono::Error);
    // The box is put back to "---", so no two boxes of a family ever hold the same source.
    elegidos.at(i) = 0;
    return false;
}

}  // namespace

bool SesionSistemasPropios::ElegirOrigenNumero(int d, uint8_t s, Idioma idioma,
                                               Plataforma& plataforma) {
    return Elegir(orden.numeros, d, s, Msj::NumeroOrigenRepetido, idioma, plataforma);
}

bool SesionSistemasPropios::ElegirOrigenEstrella(int d, uint8_t s, Idioma idioma,
                                                 Plataforma& plataforma) {
    return Elegir(orden.estrellas, d, s, Msj::EstrellaOrigenRepetida, idioma, plataforma);
}

DatosTraduccion SesionSistemasPropios::Datos() const {
    // `sobrantes` always starts false here; only PrepararTraduccion sets it, after the question.
    return {origen.cantidad,  origen.Numeros(), numerosDestino, origen.Estrellas(),
            estrellasDestino, eligeOrden,       orden,          false};
}

bool SesionSistemasPropios::SobrantesSinPreguntar() const {
    // A library system whose bets use fewer numbers than it was made for: for a 20-number system,
    // 20 targets pass without asking, while 21 bring up the question.
    return numerosSistema > 0 && static_cast<int>(numerosDestino.count()) <= numerosSistema;
}

bool SesionSistemasPropios::AceptarDestinosSobrantes(Idioma idioma, Plataforma& plataforma) const {
    if (SobrantesSinPreguntar()) return true;
    return plataforma.MostrarMensaje(PreguntaDestinosSobrantes(Datos(), idioma), Icono::Pregunta) ==
           Respuesta::Si;
}

std::optional<Traduccion> SesionSistemasPropios::PrepararTraduccion(Idioma idioma,
                                                                    Plataforma& plataforma) const {
    // The data is taken as a copy so that `sobrantes` can be set on it.
    DatosTraduccion datos = Datos();
    // The question only where it decides: bets to translate and the stars
    // matching, so a refusal for another reason is not asked about first.
    if (datos.apuestas > 0 && SobranDestinos(datos) &&
        datos.estrellasDestino.count() == datos.estrellasOrigen.count())
        datos.sobrantes = AceptarDestinosSobrantes(idioma, plataforma);
    const Msj mensaje = ComprobarTraduccion(datos);
    if (mensaje == Msj::Ninguno) return ConstruirTraduccion(datos);
    plataforma.MostrarMensaje(Mensaje(mensaje, idioma), Icono::Error);
    return std::nullopt;
}

std::optional<Traduccion> SesionSistemasPropios::Traducir(Idioma idioma, Plataforma& plataforma) {
    std::optional<Traduccion> t = PrepararTraduccion(idioma, plataforma);
    // Only a successful translation replaces the bets; after a refusal the previous `destino_`
    // stays.
    if (t) destino_ = zorvandia::Traducir(origen.apuestas, *t);
    return t;
}

bool SesionSistemasPropios::Ver(Idioma idioma, Plataforma& plataforma) {
    if (!Traducir(idioma, plataforma)) return false;
    return MostrarEnEditor(
        QString::fromUtf16(kFicheroSistemaPropio),
        [this](QIODevice& d) { return EscribirListadoApuestas(d, destino_, true); }, idioma,
        plataforma);
}

bool SesionSistemasPropios::Guardar(Idioma idioma, DialogosFichero& dialogos,
                                    Plataforma& plataforma, const ProgresoListado& progreso) {
    if (!Traducir(idioma, plataforma)) return false;
    dialogos.ajustes.DialogoFiltro = FiltrosASCII(idioma);
    dialogos.ajustes.DialogoIndiceFiltro = 1;
    dialogos.ajustes.DialogoFichero = u"SistemaPropio.txt"_s;
    dialogos.ajustes.DialogoTitulo =
        En(idioma).translate("SistemasPropiosSesion", "Guardar las apuestas finales");
    const QString destinoRuta = dialogos.DialogoGuardar(plataforma);
    // An empty path ends the save with false and no message.
    if (destinoRuta.isEmpty()) return false;
    QString error;
    if (GuardarListadoApuestas(destinoRuta, destino_, true, error, FinLinea::CRLF, progreso))
        return true;
    plataforma.MostrarMensaje(u"ERROR: "_s + error, Icono::Error);
    return false;
}

void SesionSistemasPropios::Cerrar() {
    origen.Vaciar();
    numerosSistema = 0;
    destino_.clear();
    // clear() alone keeps the vector's capacity; shrink_to_fit asks to release that memory.
    destino_.shrink_to_fit();
}

}  // namespace zorvandia
