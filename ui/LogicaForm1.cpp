/*
 * Holds the main window's decisions as free functions over bitsets, Estado and Plataforma. Grid
 * groups are built by NumerosDeFila and NumerosDeColumna and applied by AlternarGrupo, questions
 * go through Plataforma::MostrarMensaje, and the control lists name widgets by objectName for
 * Form1 to disable and enable.
 */
#include "ui/LogicaForm1.h"

#include <utility>

#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

MarcasNumeros NumerosDeFila(int fila) {
    MarcasNumeros m;
    // Steps through the numbers by kFilasRejilla: with 50 numbers, row 8 gives 9, 18, 27, 36 and
    // 45, since 54 is past the end.
    for (int n = fila + 1; n <= kMaxNumeros; n += kFilasRejilla) m.set(n - 1);
    return m;
}

MarcasNumeros NumerosDeColumna(int columna) {
    MarcasNumeros m;
    // The upper end is clamped, so with 50 numbers column 5 gives 46..50 instead of 46..54.
    for (int n = kFilasRejilla * columna + 1;
         n <= std::min(kFilasRejilla * (columna + 1), kMaxNumeros); ++n)
        m.set(n - 1);
    return m;
}

MarcasNumeros AlternarGrupo(const MarcasNumeros& marcas, const MarcasNumeros& grupo) {
    // Only the group's lowest number decides, and an empty group leaves the marks unchanged.
    // Example: row 0 with 1 marked and 10 not is cleared whole.
    int primero = 0;
    while (primero < kMaxNumeros && !grupo.test(primero)) ++primero;
    if (primero == kMaxNumeros) return marcas;
    return marcas.test(primero) ? (marcas & ~grupo) : (marcas | grupo);
}

std::bitset<64> ElegirAlAzar(int total, int k, Aleatorio& aleatorio) {
    return aleatorio.Marcas<64>(total, k);
}

CambioOrigen DecidirCambioOrigen(bool atender, bool hayFicheroASCII, Plataforma& plataforma,
                                 Idioma idioma) {
    if (!atender) return CambioOrigen::Ignorar;
    // Without an imported file the change goes ahead unasked; any answer but Si refuses it.
    if (hayFicheroASCII && plataforma.MostrarMensaje(Mensaje(Msj::ImportadoSeBorrara, idioma),
                                                     Icono::Pregunta) != Respuesta::Si)
        return CambioOrigen::Rechazado;
    return CambioOrigen::Cambiar;
}

ControlesOrigen ControlesParaOrigen(bool desdeFichero) {
    // Fields follow the declaration order; the two origins are exact opposites except for the
    // forced star mode, kEstrellasSecuencial from file and kEstrellasTodosLosPares from zero.
    if (desdeFichero) return {true, false, false, false, kEstrellasSecuencial, false, true};
    return {false, true, true, true, kEstrellasTodosLosPares, true, false};
}

namespace {

void AnadirSerie(QStringList& lista, const QString& prefijo, int cantidad) {
    // Names run from index 0 to cantidad - 1, built by NombreIndexado.
    for (int i = 0; i < cantidad; ++i) lista << NombreIndexado(prefijo, i);
}

}  // namespace

void ElegirJuegoEstrellas(bool doce, Idioma idioma, Plataforma& plataforma) {
    // Nothing in Estado is touched here; the count is saved and the message says when it applies.
    const int estrellas = doce ? kMaxEstrellas : kEstrellasJuegoClasico;
    GuardarEstrellas(estrellas);
    plataforma.MostrarMensaje(
        En(idioma)
            .translate("LogicaForm1",
                       "El juego de %1 estrellas se usará al abrir de nuevo el programa.")
            .arg(estrellas),
        Icono::Aviso);
}

QStringList ControlesSeleccion() {
    QStringList l;
    AnadirSerie(l, u"lblNumero"_s, kMaxNumeros);
    AnadirSerie(l, u"lblEstrella"_s, NumEstrellas());  // the game's stars, 11 or 12
    AnadirSerie(l, u"imgINIFila"_s, kFilasRejilla);
    AnadirSerie(l, u"imgINIColumna"_s, kColumnasRejilla);
    l << u"cmdAlazar"_s << u"cboNumeros"_s << u"cmdAlazarEstrellas"_s << u"cboEstrellas"_s;
    return l;
}

QStringList ControlesCalculo() {
    // Built on each call: the star labels follow the game being played.
    QStringList l{u"menuArchivo"_s,   u"menuDesarrollos"_s, u"menuUtilidades"_s,
                  u"menuAyuda"_s,     u"imgCalcular"_s,     u"imgGarantias"_s,
                  u"imgEscrutador"_s, u"imgAnalisis"_s,     u"imgSistemasPropios"_s,
                  u"imgImprimir"_s,   u"imgEspana"_s,       u"imgInglaterra"_s,
                  u"imgAyuda"_s};
    // The selection controls come along, so the length of this list follows NumEstrellas too.
    l << ControlesSeleccion();
    AnadirSerie(l, u"chkFiltros"_s, kNumFiltros);
    AnadirSerie(l, u"lblFiltro"_s, kNumFiltros);
    l << u"imgINICombinacion"_s << u"imgININumeros"_s << u"imgINIEstrellas"_s << u"imgALLNumeros"_s
      << u"imgALLEstrellas"_s << u"cmdGeneradorApuestas"_s << u"cmdVerInformeEliminadas"_s
      << u"cmdVerResumenFiltros"_s << u"imgDesactivarFiltros"_s << u"picOpcionesReduccion"_s
      << u"picApuestas"_s << u"picOptionButton"_s << u"cmdAbrirBASE"_s << u"cmdGuardarBASE"_s
      << u"txtFicheroBASE"_s << u"cmdDesdeFichero"_s << u"txtFicheroASCII"_s;
    return l;
}

bool ConfirmarNuevaBase(const Estado& estado, Plataforma& plataforma) {
    // Short-circuit: a saved base never asks.
    return estado.BaseGuardada ||
           plataforma.MostrarMensaje(Mensaje(Msj::BaseSinGuardarInicializar, estado.Idioma),
                                     Icono::Pregunta) == Respuesta::Si;
}

void NuevaBaseEstado(Estado& estado) {
    InicializarFiltros(estado.Filtros);
    estado.Activados = {};
    estado.EliminadasPorFiltro = {};
    estado.BaseGuardada = true;
}

bool PermitirCierre(MotivoCierre motivo, const Estado& estado, Plataforma& plataforma) {
    if (motivo == MotivoCierre::Programa) return true;
    // The menu is disabled while calculating; the title bar is refused.
    if (estado.Calculando) return false;
    // Menu and title bar reach this point alike; a calculation refuses both before any question.
    return estado.BaseGuardada ||
           plataforma.MostrarMensaje(Mensaje(Msj::BaseSinGuardarSalir, estado.Idioma),
                                     Icono::Pregunta) == Respuesta::Si;
}

void LiberarTablas(Estado& estado) {
    // swap with empty vectors gives the memory back, not only the size.
    std::vector<uint8_t>().swap(estado.ApuestasCondicionadas);
    std::vector<uint8_t>().swap(estado.ApuestasTotales);
    std::vector<uint8_t>().swap(estado.ApuestasImportadas);
    std::vector<uint8_t>().swap(estado.ApuestasFinales);
}

}  // namespace zorvandia
