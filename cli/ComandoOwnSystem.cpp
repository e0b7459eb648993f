/*
 * Implements the own-system subcommand. It either lists the bundled library (--library) or
 * translates a source system, from a file or the library, onto target numbers and stars. The
 * targets come as lists or from a BASE file. Options go into an OpcionesPropio, and Combinaciones
 * checks that they fit together. LeerMapas fills the chosen order from --map and --map-stars. The
 * session then loads the source and the targets, fills in the default order for a family that has
 * no map, and checks the maps against the marked targets and the whole translation. It then
 * translates and writes the bets and/or a JSON object with both translation tables.
 */
#include "cli/ComandoOwnSystem.h"

#include <QJsonArray>
#include <QJsonObject>
#include <bitset>
#include <optional>

#include "cli/ApuestasCli.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "engine/AjustesReduccion.h"
#include "tools/SistemasPropiosBiblioteca.h"
#include "tools/SistemasPropiosSesion.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

// Empty strings mean absent options; the optionals tell a given list or map from an absent one.
struct OpcionesPropio {
    QString origen, base, salida, biblioteca;
    bool lista = false;
    bool sobrantes = false;  // --allow-unused
    std::optional<MarcasNumeros> numeros;
    std::optional<MarcasEstrellas> estrellas;
    std::optional<QString> mapa, mapaEstrellas;
};

// A single handler serves both numbers and stars. UltimaMarca of the mark type M bounds the list,
// and the bits are stored even when an error is returned.
template <typename M>
std::function<QString(const QString&, Idioma)> Lista(std::optional<M>& marcas) {
    return [&marcas](const QString& v, Idioma idioma) {
        std::bitset<64> m;
        QString error = LeerLista(v, UltimaMarca(M()), m, idioma);
        marcas = M(m.to_ullong());
        return error;
    };
}

// Keeps the raw map text; LeerMapas parses it after all options are known, because it needs the
// final order object.
std::function<QString(const QString&, Idioma)> Opcional(std::optional<QString>& t) {
    return [&t](const QString& v, Idioma) {
        t = v;
        return QString();
    };
}

TablaOpciones TablaPropio(OpcionesPropio& o) {
    return {
        Fichero(
            u"--source"_s, o.origen,
            {"ComandoOwnSystem", QT_TRANSLATE_NOOP("ComandoOwnSystem", "el sistema a traducir")}),
        {u"--numbers"_s,
         u"LIST"_s,
         {"ComandoOwnSystem", QT_TRANSLATE_NOOP("ComandoOwnSystem", "los números destino")},
         Lista(o.numeros)},
        {u"--stars"_s,
         u"LIST"_s,
         {"ComandoOwnSystem", QT_TRANSLATE_NOOP("ComandoOwnSystem", "las estrellas destino")},
         Lista(o.estrellas)},
        Fichero(u"--base"_s, o.base,
                {"ComandoOwnSystem",
                 QT_TRANSLATE_NOOP("ComandoOwnSystem", "los destinos de un fichero BASE")},
                u"FILE.xml"_s),
        {u"--map"_s,
         u"S:D,..."_s,
         {"ComandoOwnSystem",
          QT_TRANSLATE_NOOP("ComandoOwnSystem",
                            "para cada número destino D, el número origen S que lo da")},
         Opcional(o.mapa)},
        {u"--map-stars"_s,
         u"S:D,..."_s,
         {"ComandoOwnSystem", QT_TRANSLATE_NOOP("ComandoOwnSystem", "lo mismo para las estrellas")},
         Opcional(o.mapaEstrellas)},
        {u"--allow-unused"_s,
         {},
         {"ComandoOwnSystem",
          QT_TRANSLATE_NOOP(
              "ComandoOwnSystem",
              "acepta más números destino que los que usa el origen (los sobrantes no van en "
              "ninguna apuesta)")},
         Bandera(o.sobrantes)},
        SalidaApuestas(o.salida),
        {u"--library"_s,
         {},
         {"ComandoOwnSystem",
          QT_TRANSLATE_NOOP("ComandoOwnSystem", "lista los sistemas de la biblioteca")},
         Bandera(o.lista)},
        {u"--from-library"_s,
         u"ID"_s,
         {"ComandoOwnSystem",
          QT_TRANSLATE_NOOP("ComandoOwnSystem",
                            "un sistema de la biblioteca (ID como 20-3) como origen")},
         Guardar(o.biblioteca)},
    };
}

// The combinations the options allow; the reason of a refusal, or empty.
QString Combinaciones(const OpcionesPropio& o, const Contexto& c) {
    // Checks run in a fixed order: two sources, an unknown library ID (one with zero bets), no
    // source at all, then the targets.
    if (!o.biblioteca.isEmpty() && !o.origen.isEmpty())
        return En(c.idioma()).translate("ComandoOwnSystem", "dé --source o --from-library");
    if (!o.biblioteca.isEmpty() && BuscarSistemaBiblioteca(o.biblioteca).apuestas == 0)
        return En(c.idioma()).translate("ComandoOwnSystem", "no hay sistema ") +
               ValorLegible(o.biblioteca);
    if (o.origen.isEmpty() && o.biblioteca.isEmpty())
        return En(c.idioma()).translate("ComandoOwnSystem", "falta --source FILE");
    const bool listas = o.numeros.has_value() || o.estrellas.has_value();
    // Exactly one form of target is allowed; the sides are equal when both forms or neither are
    // given.
    if (listas == !o.base.isEmpty())
        return En(c.idioma())
            .translate("ComandoOwnSystem",
                       "dé los destinos como --numbers LIST --stars LIST o como --base FILE.xml");
    if (listas && !(o.numeros && o.estrellas))
        return En(c.idioma()).translate("ComandoOwnSystem", "--numbers y --stars van juntas");
    return {};
}

// Reads "S:D,S:D" into the chosen order (entry D-1 = S). Values outside
// 1..maximo, or a target given twice, are refused with an error text.
template <size_t N>
QString LeerMapa(const QString& texto, std::array<uint8_t, N>& orden, Idioma idioma) {
    // The bound comes from the bitset size N, so the same template checks numbers against the
    // numbers' range and stars against the stars' range.
    const int maximo = UltimaMarca(std::bitset<N>());  // the game's stars for the star map
    for (const QString& par : texto.split(u',', Qt::SkipEmptyParts)) {
        // For example, "3:7" gives s = 3 and d = 7 and sets orden[6] = 3. "3" alone splits into
        // one part and is refused, and so are "0:2" and a value above maximo.
        const QStringList sd = par.trimmed().split(u':');
        bool ok1 = false, ok2 = false;
        const int s = sd.value(0).toInt(&ok1);
        const int d = sd.value(1).toInt(&ok2);
        if (sd.size() != 2 || !ok1 || !ok2 || s < 1 || d < 1 || s > maximo || d > maximo)
            return En(idioma).translate("ComandoOwnSystem", "pareja no válida: ") +
                   ValorLegible(par);
        // A non-zero entry means this target was already given earlier in the same text. This
        // depends on the entries starting at 0.
        if (orden[static_cast<size_t>(d - 1)] != 0)
            return En(idioma).translate("ComandoOwnSystem", "destino repetido en ") +
                   ValorLegible(par);
        // The stored source is 1-based, while the index is d - 1.
        orden[static_cast<size_t>(d - 1)] = static_cast<uint8_t>(s);
    }
    return {};
}

// A chosen target must be one of the marked targets.
template <size_t N>
bool DestinosMarcados(const std::array<uint8_t, N>& orden, const std::bitset<N>& destino) {
    // Bit d of the target marks stands for target d + 1, matching orden[d].
    for (size_t d = 0; d < N; ++d)
        if (orden[d] != 0 && !destino.test(d)) return false;
    return true;
}

// The chosen order of the default translation (entry d-1 = its source).
template <size_t N, size_t M>
void InvertirTabla(const std::array<uint8_t, M>& tabla, std::array<uint8_t, N>& orden) {
    // `tabla` is indexed by source and holds its target, with index 0 unused. For example,
    // tabla[4] = 2 gives orden[1] = 4. Sources with no target are skipped.
    orden.fill(0);
    for (size_t s = 1; s < M; ++s)
        if (tabla[s] != 0) orden[tabla[s] - 1u] = static_cast<uint8_t>(s);
}

// With only one of --map and --map-stars, the other family keeps the default
// order (`sobrantes`: target numbers left over are accepted).
void OrdenPorDefectoDondeFalte(SesionSistemasPropios& sesion, bool mapaNumeros, bool mapaEstrellas,
                               bool sobrantes) {
    // Works on a copy of the data, with the chosen order turned off, to get the default
    // translation.
    DatosTraduccion datos = sesion.Datos();
    datos.eligeOrden = false;
    datos.sobrantes = sobrantes;
    // On a failed check the order is left as it is, because the same check later in
    // EjecutarSistemaPropio refuses the run.
    if (ComprobarTraduccion(datos) != Msj::Ninguno) return;  // the real check reports it
    const Traduccion t = ConstruirTraduccion(datos);
    // Only the family without a map takes the default, so a map on one family can be combined with
    // the default on the other.
    if (!mapaNumeros) InvertirTabla(t.TablaNumeros, sesion.orden.numeros);
    if (!mapaEstrellas) InvertirTabla(t.TablaEstrellas, sesion.orden.estrellas);
}

// The translation as source -> target pairs, in the order of the sources.
template <size_t N>
QJsonArray Tabla(const std::array<uint8_t, N>& tabla) {
    QJsonArray a;
    // Sources run from 1 to N - 1; entry 0 and sources with no target are left out.
    for (size_t s = 1; s < N; ++s)
        if (tabla[s] != 0)
            a.append(QJsonObject{{u"source"_s, static_cast<int>(s)}, {u"target"_s, tabla[s]}});
    return a;
}

// Reads --map and --map-stars into the chosen order; the refusal, or empty.
QString LeerMapas(const OpcionesPropio& o, OrdenElegido& orden, Idioma idioma) {
    if (o.mapa)
        if (const QString error = LeerMapa(*o.mapa, orden.numeros, idioma); !error.isEmpty())
            return u"--map: "_s + error;
    if (o.mapaEstrellas)
        if (const QString error = LeerMapa(*o.mapaEstrellas, orden.estrellas, idioma);
            !error.isEmpty())
            return u"--map-stars: "_s + error;
    return {};
}

int EjecutarSistemaPropio(const QStringList& args, Contexto& c) {
    OpcionesPropio o;
    if (const auto fin = Leer(args, TablaPropio(o), c)) return *fin;
    // --library ends the run here and ignores any other options; the plain list is formatted with
    // the C locale.
    if (o.lista) {
        if (!c.comunes.json) {
            c.out << ListaBiblioteca(c.idioma(), QLocale::c());
            return kSalidaBien;
        }
        QJsonArray sistemas;
        for (const SistemaBiblioteca& s : SistemasBiblioteca())
            sistemas.append(QJsonObject{{u"id"_s, s.Id()},
                                        {u"numbers_count"_s, s.numeros},
                                        {u"guarantee"_s, TextoGarantia(s.tipo)},
                                        {u"bets_count"_s, s.apuestas}});
        c.Json(
            QJsonObject{{u"count"_s, static_cast<int>(sistemas.size())}, {u"systems"_s, sistemas}});
        return kSalidaBien;
    }
    if (const QString error = Combinaciones(o, c); !error.isEmpty()) return c.Error(error);
    SesionSistemasPropios sesion;
    // The maps are read before anything is loaded, so a bad pair refuses the run without reading
    // any file.
    if (const QString error = LeerMapas(o, sesion.orden, c.idioma()); !error.isEmpty())
        return c.Error(error);
    PlataformaCli plataforma;
    c.Conectar(plataforma);
    // The question on targets left over is answered by --allow-unused, not shown.
    plataforma.alMostrar = [mostrar = plataforma.alMostrar](const QString& texto, Icono icono) {
        if (icono != Icono::Pregunta) mostrar(texto, icono);
    };
    plataforma.respuestaPreguntas = o.sobrantes ? Respuesta::Si : Respuesta::No;
    const Idioma idioma = c.idioma();
    // A copy of the order read from the maps; it is set back after loading, and it is also what
    // DestinosMarcados checks.
    const OrdenElegido orden = sesion.orden;
    {
        const bool biblioteca = !o.biblioteca.isEmpty();
        // The file note names the option that was actually used as the source.
        const FicheroEnLectura lectura(c, biblioteca ? u"--from-library"_s : u"--source"_s,
                                       biblioteca ? o.biblioteca : o.origen);
        if (biblioteca)
            sesion.CargarBiblioteca(BuscarSistemaBiblioteca(o.biblioteca), idioma, plataforma);
        else
            sesion.CargarOrigen(o.origen, idioma, plataforma);
    }
    // --numbers implies --stars here, because Combinaciones refuses either list without the other.
    if (o.numeros) {
        sesion.numerosDestino = *o.numeros;
        sesion.estrellasDestino = *o.estrellas;
    } else if (!sesion.DestinosDesdeBase(o.base, idioma, plataforma)) {
        return kSalidaRechazo;
    }
    sesion.eligeOrden = o.mapa || o.mapaEstrellas;
    sesion.orden = orden;
    // Leftover targets are also accepted when the session says no question is needed, such as a
    // library system used on no more numbers than it was made for.
    const bool sobrantes = o.sobrantes || sesion.SobrantesSinPreguntar();
    if (sesion.eligeOrden)
        OrdenPorDefectoDondeFalte(sesion, o.mapa.has_value(), o.mapaEstrellas.has_value(),
                                  sobrantes);
    // The check uses the local copy, which holds only pairs the user gave, so targets filled in by
    // the default order are never flagged.
    if (!DestinosMarcados(orden.numeros, sesion.numerosDestino) ||
        !DestinosMarcados(orden.estrellas, sesion.estrellasDestino))
        return c.Error(En(c.idioma())
                           .translate("ComandoOwnSystem",
                                      "un destino de --map no es un número o estrella destino"));
    DatosTraduccion datos = sesion.Datos();
    datos.sobrantes = sobrantes;
    // The whole translation is checked before translating; the refusal text describes the failing
    // data.
    if (const Msj rechazo = ComprobarTraduccion(datos); rechazo != Msj::Ninguno) {
        c.Mensaje(TextoRechazoLinea(rechazo, datos, idioma));
        return kSalidaRechazo;
    }
    const std::optional<Traduccion> traduccion = sesion.Traducir(idioma, plataforma);
    if (!traduccion) return kSalidaRechazo;
    // Without JSON, the bets go to --out or to stdout and the function returns the write's code.
    // With JSON and --out, the file is written first and the JSON follows. With JSON and no --out,
    // only the JSON is printed.
    if (!c.comunes.json || !o.salida.isEmpty())
        if (const int codigo = SacarApuestas(o.salida, sesion.ApuestasDestino(), true, c);
            codigo != kSalidaBien || !c.comunes.json)
            return codigo;
    // bets_count is the number of source bets, and each one becomes one target bet.
    c.Json({{u"bets_count"_s, sesion.origen.cantidad},
            {u"numbers"_s, Tabla(traduccion->TablaNumeros)},
            {u"stars"_s, Tabla(traduccion->TablaEstrellas)}});
    return kSalidaBien;
}

}  // namespace

Subcomando SubcomandoSistemaPropio() {
    return {
        u"own-system"_s,
        {},
        u"(--source FILE | --from-library ID) (--numbers LIST --stars LIST | --base "
        u"FILE.xml) | --library"_s,
        {"ComandoOwnSystem",
         QT_TRANSLATE_NOOP("ComandoOwnSystem", "traducir un sistema a otros números y estrellas")},
        {"ComandoOwnSystem",
         QT_TRANSLATE_NOOP(
             "ComandoOwnSystem",
             "Traduce cada apuesta del fichero origen a los números y estrellas destino: por "
             "defecto el k-ésimo número origen menor pasa a ser el k-ésimo destino menor, y "
             "lo mismo con las estrellas. --map (--map-stars) elige en cambio, para cada "
             "destino D, el origen S al que sustituye; entonces cada número (estrella) destino "
             "necesita su pareja. Más números destino que los que usa el origen se rechazan "
             "salvo con --allow-unused (o con un sistema de la biblioteca sobre no más números "
             "que aquellos para los que se hizo): los sobrantes no van en ninguna apuesta. "
             "Las apuestas van a --out o a stdout. --library lista los "
             "sistemas que trae el programa; --from-library ID toma uno como origen.")},
        [] {
            // Static, so the references the table keeps into `o` stay valid after the lambda
            // returns.
            static OpcionesPropio o;
            return TablaPropio(o);
        },
        EjecutarSistemaPropio};
}

}  // namespace zorvandia::cli
