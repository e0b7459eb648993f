/*
 * Implements the generate subcommand. TablaGenerate binds each option to a field of an
 * OpcionesGenerate, and Leer fills those fields from the arguments. EjecutarGenerate then seeds
 * the random source from --seed or from the clock and runs GenerarApuestas, showing its progress
 * on one line. The bets go to --out or to stdout, and with JSON a summary object follows. The same
 * table also backs the subcommand's description, through a static instance.
 */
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

// Parsed options; an empty `semilla` means clock seeding, and an empty `salida` means the bets go
// to stdout.
struct OpcionesGenerate {
    PeticionGenerador peticion;
    std::optional<uint32_t> semilla;
    QString salida;
};

// Each entry holds a reference to a field of `o`, so `o` must outlive every use of the returned
// table. --seed accepts 0..0xFFFFFFFF, the whole uint32_t range.
TablaOpciones TablaGenerate(OpcionesGenerate& o) {
    return {
        {u"--numbers"_s,
         u"LIST"_s,
         {"ComandoGenerate",
          QT_TRANSLATE_NOOP("ComandoGenerate", "los números, p. ej. 1-10,15 (1..50)")},
         Marcas(o.peticion.numeros)},
        {u"--stars"_s,
         u"S,S"_s,
         {"ComandoGenerate",
          QT_TRANSLATE_NOOP("ComandoGenerate", "las dos estrellas de cada apuesta")},
         Marcas(o.peticion.estrellas)},
        {u"--count"_s,
         u"N"_s,
         {"ComandoGenerate", QT_TRANSLATE_NOOP("ComandoGenerate", "cuántas apuestas distintas")},
         Guardar(o.peticion.cantidad)},
        {u"--seed"_s,
         u"X"_s,
         {"ComandoGenerate",
          QT_TRANSLATE_NOOP("ComandoGenerate",
                            "0..4294967295: la misma semilla da las mismas apuestas")},
         Entero(o.semilla, 0, 0xFFFFFFFFLL)},
        SalidaApuestas(o.salida),
    };
}

int EjecutarGenerate(const QStringList& args, Contexto& c) {
    OpcionesGenerate o;
    // Leer yields a value only when the run must end here, after help or a parse error, and that
    // exit code is returned unchanged.
    if (const auto fin = Leer(args, TablaGenerate(o), c)) return *fin;
    Aleatorio aleatorio;
    if (o.semilla)
        aleatorio.Sembrar(*o.semilla);
    else
        aleatorio.SembrarReloj();
    LineaProgreso progreso(c);
    const QString texto = En(c.idioma()).translate("ComandoGenerate", "generando: %1 %");
    // The callback gets a fraction of the work done; for example f = 0.374 gives qRound(37.4) = 37
    // in "%1 %".
    const ResultadoGenerador r =
        GenerarApuestas(o.peticion, c.idioma(), aleatorio, {},
                        [&](double f) { progreso.Mostrar(texto.arg(qRound(f * 100))); });
    // The progress line is cleared before any refusal or output is written, so neither lands on
    // it.
    progreso.Borrar();
    if (!r.hecho) {
        c.Mensaje(r.mensaje);
        return kSalidaRechazo;
    }
    // With no --out and no JSON, the bets are written as text to stdout and that is the whole
    // output.
    if (o.salida.isEmpty() && !c.comunes.json) return SacarApuestas({}, r.apuestas, true, c);
    if (!o.salida.isEmpty())
        if (const int codigo = SacarApuestas(o.salida, r.apuestas, true, c); codigo != kSalidaBien)
            return codigo;
    if (c.comunes.json) {
        // total_count is the number of combinations of the marked numbers taken kAnchoApuesta at a
        // time; for example, 10 numbers taken 5 at a time give 252.
        QJsonObject j{{u"count"_s, static_cast<qint64>(NumFilas(r.apuestas))},
                      {u"total_count"_s,
                       COMBINAT(static_cast<int16_t>(o.peticion.numeros.count()), kAnchoApuesta)}};
        // The bets on stdout are streamed as they are written.
        if (o.salida.isEmpty()) return c.JsonConApuestas(j, u"bets"_s, r.apuestas);
        // With --out, the JSON names the file instead of carrying the bets.
        j[u"out"_s] = o.salida;
        c.Json(j);
    }
    return kSalidaBien;
}

}  // namespace

Subcomando SubcomandoGenerate() {
    return {
        u"generate"_s,
        {},
        u"--numbers LIST --stars S,S --count N"_s,
        {"ComandoGenerate",
         QT_TRANSLATE_NOOP("ComandoGenerate", "N apuestas distintas al azar de los números dados")},
        {"ComandoGenerate",
         QT_TRANSLATE_NOOP(
             "ComandoGenerate",
             "Saca N apuestas distintas al azar de todas las combinaciones de 5 de los "
             "números de la lista, cada una con las dos estrellas dadas. Sin --seed el reloj "
             "siembra el sorteo. Se rechaza (salida 2): menos de 5 números, una cantidad "
             "menor que 1, estrellas distintas de 2, más apuestas que el sistema total.")},
        [] {
            // Static, so the references the table keeps into `o` stay valid after the lambda
            // returns; EjecutarGenerate builds its own table and never reads this one.
            static OpcionesGenerate o;
            return TablaGenerate(o);
        },
        EjecutarGenerate};
}

}  // namespace zorvandia::cli
