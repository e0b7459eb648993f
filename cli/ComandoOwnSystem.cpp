#include "cli/ComandoOwnSystem.h"

#include <QJsonObject>
#include <bitset>

#include "cli/ComandoAlgebra.h"
#include "cli/ComandoCalc.h"
#include "cli/ComandoCheckOpciones.h"
#include "core/Mensajes.h"
#include "tools/SistemasPropiosBiblioteca.h"
#include "tools/SistemasPropiosSesion.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

QString AyudaSistemaPropio() {
    return u"usage: zorvandia-cli own-system (--source FILE | --from-library ID)\n"
           u"          (--numbers LIST --stars LIST | --base FILE.xml)\n"
           u"          [--map S:D,S:D,...] [--map-stars S:D,...] [--out FILE]\n"
           u"          [--lang es|en] [--json]\n"
           u"       zorvandia-cli own-system --library [--lang es|en]\n\n"
           u"Translates every bet of the source file onto the target numbers and stars:\n"
           u"by default the k-th smallest source number becomes the k-th smallest\n"
           u"target, and likewise for stars. --map (--map-stars) chooses instead, for\n"
           u"every target D, the source S it replaces; then every target number (star)\n"
           u"needs one pair (the family without a map keeps the default order).\n"
           u"Bets go to --out or stdout; --json prints\n"
           u"{\"bets\": M, \"numbers\": {source: target}, \"stars\": {...}} instead.\n"
           u"--library lists the systems shipped with the program (ID, numbers,\n"
           u"guarantee, bets); --from-library ID takes one of them as the source.\n"
           u"Exit 0 done, 2 input refused, 1 failure.\n"_s;
}

namespace {

struct OpcionesPropio {
    QString origen, base, salida, biblioteca;
    std::optional<MarcasNumeros> numeros;
    std::optional<MarcasEstrellas> estrellas;
    std::optional<QString> mapa, mapaEstrellas;
    int16_t idioma = kEspanol;
    bool json = false, ayuda = false, lista = false;
};

QString LeerOpciones(const QStringList& args, OpcionesPropio& o) {
    const auto ayuda = [&o](const QString&) { return o.ayuda = true; };
    const auto texto = [](QString& t) { return [&t](const QString& v) { return t = v, true; }; };
    const auto opcional = [](std::optional<QString>& t) {
        return [&t](const QString& v) { return t = v, true; };
    };
    const auto lista = [](auto& marcas, int maximo) {
        return [&marcas, maximo](const QString& v) {
            std::bitset<64> m;
            if (!LeerLista(v, maximo, m)) return false;
            marcas = std::remove_reference_t<decltype(*marcas)>(m.to_ullong());
            return true;
        };
    };
    const QString error = RecorrerOpciones(
        args, {{u"--help"_s, false, ayuda},
               {u"-h"_s, false, ayuda},
               {u"--json"_s, false, [&o](const QString&) { return o.json = true; }},
               {u"--source"_s, true, texto(o.origen)},
               {u"--library"_s, false, [&o](const QString&) { return o.lista = true; }},
               {u"--from-library"_s, true, texto(o.biblioteca)},
               {u"--base"_s, true, texto(o.base)},
               {u"--out"_s, true, texto(o.salida)},
               {u"--map"_s, true, opcional(o.mapa)},
               {u"--map-stars"_s, true, opcional(o.mapaEstrellas)},
               {u"--lang"_s, true, [&o](const QString& v) { return LeerIdioma(v, o.idioma); }},
               {u"--numbers"_s, true, lista(o.numeros, kMaxNumeros)},
               {u"--stars"_s, true, lista(o.estrellas, kMaxEstrellas)}});
    if (!error.isEmpty()) return error;
    if (o.ayuda || o.lista) return {};
    if (!o.biblioteca.isEmpty()) {
        if (!o.origen.isEmpty()) return u"give either --source or --from-library"_s;
        o.origen = BuscarSistemaBiblioteca(o.biblioteca).ruta;
        if (o.origen.isEmpty())
            return u"no library system "_s + o.biblioteca + u" (see --library)"_s;
    }
    if (o.origen.isEmpty()) return u"--source FILE is required"_s;
    const bool listas = o.numeros.has_value() || o.estrellas.has_value();
    if (listas == !o.base.isEmpty())
        return u"give the targets either as --numbers LIST --stars LIST or as --base FILE.xml"_s;
    if (listas && !(o.numeros && o.estrellas)) return u"--numbers and --stars go together"_s;
    return {};
}

// Reads "S:D,S:D" into the chosen order (entry D-1 = S). Values outside
// 1..maximo, or a target given twice, are refused with an error text.
template <size_t N>
QString LeerMapa(const QString& texto, std::array<uint8_t, N>& orden) {
    for (const QString& par : texto.split(u',', Qt::SkipEmptyParts)) {
        const QStringList sd = par.trimmed().split(u':');
        bool ok1 = false, ok2 = false;
        const int s = sd.value(0).toInt(&ok1);
        const int d = sd.value(1).toInt(&ok2);
        if (sd.size() != 2 || !ok1 || !ok2 || s < 1 || d < 1 || s > static_cast<int>(N) ||
            d > static_cast<int>(N))
            return u"bad pair "_s + par;
        if (orden[static_cast<size_t>(d - 1)] != 0) return u"target given twice in "_s + par;
        orden[static_cast<size_t>(d - 1)] = static_cast<uint8_t>(s);
    }
    return {};
}

// A chosen target must be one of the marked targets.
template <size_t N>
bool DestinosMarcados(const std::array<uint8_t, N>& orden, const std::bitset<N>& destino) {
    for (size_t d = 0; d < N; ++d)
        if (orden[d] != 0 && !destino.test(d)) return false;
    return true;
}

// The chosen order of the default translation (entry d-1 = its source).
template <size_t N, size_t M>
void InvertirTabla(const std::array<uint8_t, M>& tabla, std::array<uint8_t, N>& orden) {
    orden.fill(0);
    for (size_t s = 1; s < M; ++s)
        if (tabla[s] != 0) orden[tabla[s] - 1u] = static_cast<uint8_t>(s);
}

// With only one of --map and --map-stars, the other family keeps the default
// order.
void OrdenPorDefectoDondeFalte(SesionSistemasPropios& sesion, bool mapaNumeros,
                               bool mapaEstrellas) {
    DatosTraduccion datos;
    datos.apuestas = sesion.origen.cantidad;
    datos.numerosOrigen = sesion.origen.Numeros();
    datos.numerosDestino = sesion.numerosDestino;
    datos.estrellasOrigen = sesion.origen.Estrellas();
    datos.estrellasDestino = sesion.estrellasDestino;
    if (ComprobarTraduccion(datos) != 0) return;  // the real check reports it
    const Traduccion t = ConstruirTraduccion(datos);
    if (!mapaNumeros) InvertirTabla(t.TablaNumeros, sesion.orden.numeros);
    if (!mapaEstrellas) InvertirTabla(t.TablaEstrellas, sesion.orden.estrellas);
}

template <size_t N>
QJsonObject Tabla(const std::array<uint8_t, N>& tabla) {
    QJsonObject j;
    for (size_t s = 1; s < N; ++s)
        if (tabla[s] != 0) j.insert(QString::number(s), tabla[s]);
    return j;
}

}  // namespace

int EjecutarSistemaPropio(const QStringList& args, QTextStream& out, QTextStream& err) {
    OpcionesPropio o;
    QString error = LeerOpciones(args, o);
    if (error.isEmpty() && o.ayuda) {
        out << AyudaSistemaPropio();
        return kSalidaBien;
    }
    if (error.isEmpty() && o.lista) {
        out << ListaBiblioteca(o.idioma, QLocale::c());
        return kSalidaBien;
    }
    SesionSistemasPropios sesion;
    if (error.isEmpty() && o.mapa) error = LeerMapa(*o.mapa, sesion.orden.numeros);
    if (error.isEmpty() && o.mapaEstrellas)
        error = LeerMapa(*o.mapaEstrellas, sesion.orden.estrellas);
    if (!error.isEmpty()) {
        err << "zorvandia-cli own-system: " << error << Qt::endl;
        return kSalidaRechazo;
    }
    PlataformaGrabadora plataforma;
    MensajesAError(plataforma, err);
    const OrdenElegido orden = sesion.orden;
    sesion.CargarOrigen(o.origen, o.idioma, plataforma);
    if (o.numeros) {
        sesion.numerosDestino = *o.numeros;
        sesion.estrellasDestino = *o.estrellas;
    } else if (!sesion.DestinosDesdeBase(o.base, o.idioma, plataforma)) {
        return kSalidaRechazo;
    }
    sesion.eligeOrden = o.mapa || o.mapaEstrellas;
    sesion.orden = orden;
    if (sesion.eligeOrden)
        OrdenPorDefectoDondeFalte(sesion, o.mapa.has_value(), o.mapaEstrellas.has_value());
    if (!DestinosMarcados(orden.numeros, sesion.numerosDestino) ||
        !DestinosMarcados(orden.estrellas, sesion.estrellasDestino)) {
        err << "zorvandia-cli own-system: a --map target is not a target number or star"
            << Qt::endl;
        return kSalidaRechazo;
    }
    const std::optional<Traduccion> traduccion = sesion.PrepararTraduccion(o.idioma, plataforma);
    if (!traduccion || !sesion.Traducir(o.idioma, plataforma)) return kSalidaRechazo;
    if (o.json) {
        if (!o.salida.isEmpty() &&
            !SacarApuestas(u"own-system"_s, o.salida, sesion.ApuestasDestino(), true, out, err))
            return kSalidaFallo;
        const QJsonObject j{{u"bets"_s, sesion.origen.cantidad},
                            {u"numbers"_s, Tabla(traduccion->TablaNumeros)},
                            {u"stars"_s, Tabla(traduccion->TablaEstrellas)}};
        SacarJson(out, j);
        return kSalidaBien;
    }
    return SacarApuestas(u"own-system"_s, o.salida, sesion.ApuestasDestino(), true, out, err)
               ? kSalidaBien
               : kSalidaFallo;
}

}  // namespace zorvandia::cli
