#include "cli/ComandoGenerate.h"

#include <QJsonObject>
#include <optional>

#include "cli/ApuestasCli.h"
#include "cli/Progreso.h"
#include "core/Combinatoria.h"
#include "core/Juego.h"
#include "core/Traduccion.h"
#include "tools/Generador.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

struct OpcionesGenerate {
    PeticionGenerador peticion;
    std::optional<uint32_t> semilla;
    QString salida;
};

TablaOpciones TablaGenerate(OpcionesGenerate& o) {
    return {
        {u"--numbers"_s,
         u"LIST"_s,
         {u"los números, p. ej. 1-10,15 (1..50)"_s, u"the numbers, e.g. 1-10,15 (1..50)"_s},
         Marcas(o.peticion.numeros)},
        {u"--stars"_s,
         u"S,S"_s,
         {u"las dos estrellas de cada apuesta"_s, u"the two stars of every bet"_s},
         Marcas(o.peticion.estrellas)},
        {u"--count"_s,
         u"N"_s,
         {u"cuántas apuestas distintas"_s, u"how many different bets"_s},
         Guardar(o.peticion.cantidad)},
        {u"--seed"_s,
         u"X"_s,
         {u"0..4294967295: la misma semilla da las mismas apuestas"_s,
          u"0..4294967295: the same seed gives the same bets"_s},
         Entero(o.semilla, 0, 0xFFFFFFFFLL)},
        SalidaApuestas(o.salida),
    };
}

int EjecutarGenerate(const QStringList& args, Contexto& c) {
    OpcionesGenerate o;
    if (const auto fin = Leer(args, TablaGenerate(o), c)) return *fin;
    Aleatorio aleatorio;
    if (o.semilla)
        aleatorio.Sembrar(*o.semilla);
    else
        aleatorio.SembrarReloj();
    LineaProgreso progreso(c);
    const ResultadoGenerador r =
        GenerarApuestas(o.peticion, c.idioma(), aleatorio, {}, [&](double f) {
            progreso.Mostrar(En(c.idioma())
                                 .translate("ComandoGenerate", "generando: %1 %")
                                 .arg(qRound(f * 100)));
        });
    progreso.Borrar();
    if (!r.hecho) {
        c.Mensaje(r.mensaje);
        return kSalidaRechazo;
    }
    if (o.salida.isEmpty() && !c.comunes.json) return SacarApuestas({}, r.apuestas, true, c);
    if (!o.salida.isEmpty())
        if (const int codigo = SacarApuestas(o.salida, r.apuestas, true, c); codigo != kSalidaBien)
            return codigo;
    if (c.comunes.json) {
        QJsonObject j{{u"count"_s, static_cast<qint64>(NumFilas(r.apuestas))},
                      {u"total_count"_s,
                       COMBINAT(static_cast<int16_t>(o.peticion.numeros.count()), kAnchoApuesta)}};
        // The bets on stdout are streamed as they are written.
        if (o.salida.isEmpty()) return c.JsonConApuestas(j, u"bets"_s, r.apuestas);
        j[u"out"_s] = o.salida;
        c.Json(j);
    }
    return kSalidaBien;
}

}  // namespace

Subcomando SubcomandoGenerate() {
    return {u"generate"_s,
            {},
            u"--numbers LIST --stars S,S --count N"_s,
            {u"N apuestas distintas al azar de los números dados"_s,
             u"N different random bets from the given numbers"_s},
            {u"Saca N apuestas distintas al azar de todas las combinaciones de 5 de los "
             u"números de la lista, cada una con las dos estrellas dadas. Sin --seed el reloj "
             u"siembra el sorteo. Se rechaza (salida 2): menos de 5 números, una cantidad "
             u"menor que 1, estrellas distintas de 2, más apuestas que el sistema total."_s,
             u"Draws N different bets at random from all 5-number combinations of the "
             u"numbers of the list, each with the two stars given. Without --seed the clock "
             u"seeds the draw. Refused (exit 2): fewer than 5 numbers, a count below 1, "
             u"stars other than 2, a count above the total system."_s},
            [] {
                static OpcionesGenerate o;
                return TablaGenerate(o);
            },
            EjecutarGenerate};
}

}  // namespace zorvandia::cli
