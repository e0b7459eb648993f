/*
 * Runs the calc subcommand from parsed options to a printed summary. EjecutarCalc fills a
 * SesionCalc from the options, checks it with PrepararSesion and RechazoOptimizar, and runs the
 * engine through CalcularSesion with a progress line. It then optionally optimizes the final
 * system, saves --out, and prints either JSON or aligned label lines. VistaCli is the engine's
 * view: it runs each reduction with a cycle observer and keeps the cycle count for the summary.
 * Resumen builds a single JSON object that both output forms read, so they always show the same
 * values.
 */
#include "cli/ComandoCalc.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

#include "cli/ObservadoresCalc.h"
#include "core/Formatos.h"
#include "core/Idioma.h"
#include "core/Traduccion.h"
#include "engine/Optimizador.h"
#include "engine/Reduccion.h"
#include "files/ListadoApuestas.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

// The engine calls EjecutarReduccion to reduce. It reads the settings from the text options, runs
// Reducir with an ObservadorCiclos that may draw on the progress line, and stores the observer's
// cycle count in `ciclos`.
class VistaCli : public VistaCalculo {
  public:
    VistaCli(const PeticionCalc& p, LineaProgreso* progreso, Idioma idioma)
        : peticion_(p), progreso_(progreso), idioma_(idioma) {}
    int32_t EjecutarReduccion(Estado& estado, OpcionesReduccionTexto& texto) override {
        const AjustesReduccion ajustes = LeerAjustesReduccion(texto);
        ObservadorCiclos observador(peticion_, ajustes.CiclosActivados, progreso_, idioma_);
        const int32_t r = Reducir(estado, ajustes, observador);
        ciclos = observador.ciclos();
        return r;
    }
    // `ciclos` stays 0 when the engine never asks for a reduction; CalcularSesion reads it after
    // Calcular returns.
    double ciclos = 0;

  private:
    // This holds a reference, so a VistaCli must not outlive the PeticionCalc it was built from.
    const PeticionCalc& peticion_;
    LineaProgreso* progreso_;
    Idioma idioma_;
};

// Bit i of `marcas` stands for value i + 1. For example, bits 0 and 4 set give [1,5].
QJsonArray Marcadas(const auto& marcas) {
    QJsonArray a;
    for (size_t i = 0; i < marcas.size(); ++i)
        if (marcas.test(i)) a.append(static_cast<int>(i + 1));
    return a;
}

QJsonObject Resumen(const SesionCalc& s, const ResultadoCalculo& r, double ciclos,
                    double segundos) {
    const auto& e = s.peticion.entrada;
    // A missing multiplier counts as 0, so the lines and the price then come out as 0 too.
    const int64_t mult = r.recuentos.multiplicador.value_or(0);
    // For example, 100 reduced bets with a multiplier of 6 give 600 lines, and the price is 600
    // times kPrecioApuesta.
    const int64_t lineas = r.recuentos.reducidas.apuestas * mult;
    QJsonArray eliminadas;  // the active filters only
    // `r.eliminadas` holds one optional count per filter index; each listed object carries its
    // index as "filter".
    for (size_t f = 0; f < r.eliminadas.size(); ++f)
        if (r.eliminadas[f])
            eliminadas.append(
                QJsonObject{{u"filter"_s, static_cast<int>(f)}, {u"count"_s, *r.eliminadas[f]}});
    return QJsonObject{
        {u"numbers"_s, Marcadas(e.numeros)},
        {u"stars"_s, Marcadas(e.estrellas)},
        {u"initial_count"_s, static_cast<qint64>(r.recuentos.iniciales.apuestas)},
        {u"conditioned_count"_s, static_cast<qint64>(r.recuentos.condicionadas.apuestas)},
        {u"reduced_count"_s, static_cast<qint64>(r.recuentos.reducidas.apuestas)},
        {u"multiplier"_s, static_cast<qint64>(mult)},
        {u"lines_count"_s, static_cast<qint64>(lineas)},
        {u"price"_s, static_cast<double>(lineas * kPrecioApuesta)},
        {u"eliminated"_s, eliminadas},
        {u"cycles_count"_s, ciclos},
        {u"seconds"_s, segundos},
    };
}

void EscribirLegible(Contexto& c, const QJsonObject& j) {
    // A filter object prints as "filter:count" and a plain value prints as its integer, all joined
    // by single spaces; for example, two filters print as "3:120 7:45".
    auto lista = [](const QJsonArray& a) {
        QStringList l;
        for (const auto& v : a)
            l.append(v.isObject() ? QString::number(v[u"filter"_s].toInt()) + u':' +
                                        QString::number(v[u"count"_s].toInteger())
                                  : QString::number(v.toInteger()));
        return l.join(u' ');
    };
    // One column for the values, at least one blank after every label (a
    // language may have a longer one); the label's Spanish is marked for the
    // translation.
    const Traductor traductor = En(c.idioma());
    const auto linea = [&c, &traductor](const char* etiqueta, const QString& valor) {
        c.out << (traductor.texto("ComandoCalc", etiqueta) + u':').leftJustified(14) << u' '
              << valor << '\n';
    };
    // `n` prints the key's value as an integer. A key that is absent from `j` reads as 0 rather
    // than failing.
    const auto n = [&j](const QString& clave) { return QString::number(j[clave].toInteger()); };
    linea(QT_TRANSLATE_NOOP("ComandoCalc", "números"), lista(j[u"numbers"_s].toArray()));
    linea(QT_TRANSLATE_NOOP("ComandoCalc", "estrellas"), lista(j[u"stars"_s].toArray()));
    linea(QT_TRANSLATE_NOOP("ComandoCalc", "iniciales"), n(u"initial_count"_s));
    linea(QT_TRANSLATE_NOOP("ComandoCalc", "condicionadas"), n(u"conditioned_count"_s));
    linea(QT_TRANSLATE_NOOP("ComandoCalc", "reducidas"), n(u"reduced_count"_s));
    linea(QT_TRANSLATE_NOOP("ComandoCalc", "multiplicador"), n(u"multiplier"_s));
    linea(QT_TRANSLATE_NOOP("ComandoCalc", "líneas"), n(u"lines_count"_s));
    // The price is printed with two decimals, so 12.5 becomes "12.50 Euros".
    linea(QT_TRANSLATE_NOOP("ComandoCalc", "precio"),
          QString::number(j[u"price"_s].toDouble(), 'f', 2) + u" Euros"_s);
    // No active filter: "-", as the window shows for a filter that did not run.
    const QJsonArray eliminadas = j[u"eliminated"_s].toArray();
    linea(QT_TRANSLATE_NOOP("ComandoCalc", "eliminadas"),
          eliminadas.isEmpty() ? u"-"_s : lista(eliminadas));
    linea(QT_TRANSLATE_NOOP("ComandoCalc", "ciclos"),
          QString::number(j[u"cycles_count"_s].toDouble()));
    linea(QT_TRANSLATE_NOOP("ComandoCalc", "segundos"),
          QString::number(j[u"seconds"_s].toDouble(), 'f', 3));
    // Only EjecutarCalc adds optimized_count, and only when --optimize was given, so without it
    // the readable output ends at the seconds line.
    if (!j.contains(u"optimized_count"_s)) return;
    linea(QT_TRANSLATE_NOOP("ComandoCalc", "optimizadas"), n(u"optimized_count"_s));
    linea(QT_TRANSLATE_NOOP("ComandoCalc", "líneas opt."), n(u"optimized_lines_count"_s));
}

// Why --optimize cannot run on these options; empty when it can.
QString RechazoOptimizar(const PeticionCalc& p, Idioma idioma) {
    // Without --optimize, a --moves or --cpu-seconds value has nothing to act on and is refused.
    // --moves is checked first when both are given.
    if (!p.optimizar)
        return p.movimientos ? En(idioma).translate("ComandoCalc", "--moves va con --optimize")
               : p.segundosCPU
                   ? En(idioma).translate("ComandoCalc", "--cpu-seconds va con --optimize")
                   : QString();
    if (p.entrada.desdeFichero)
        return En(idioma).translate("ComandoCalc",
                                    "--optimize trabaja sobre un cálculo desde cero");
    // The guarantee type is tested on its own here, with "not from file" and a count of 1; the
    // real count and origin are only checked later, in OptimizarSesion.
    if (!PuedeOptimizar(p.entrada.reduccion.tipo, false, 1))
        return En(idioma).translate(
            "ComandoCalc", "--optimize necesita una garantía distinta de 5 (n): --type 1, 2 o 3");
    return {};
}

// Runs --optimize on the calculated final system; the bets it leaves (the
// reduced count when there was nothing to run). nullopt without --optimize.
std::optional<int64_t> OptimizarSesion(SesionCalc& sesion, const ResultadoCalculo& r,
                                       LineaProgreso& progreso, Idioma idioma) {
    const PeticionCalc& p = sesion.peticion;
    if (!p.optimizar) return std::nullopt;
    const int64_t reducidas = r.recuentos.reducidas.apuestas;
    // A calculation that took a shortcut, or whose reduced set cannot be optimized, reports the
    // reduced count unchanged. The summary then shows the optimized count equal to the reduced
    // count.
    if (r.atajo || !PuedeOptimizar(p.entrada.reduccion.tipo, p.entrada.desdeFichero, reducidas))
        return reducidas;
    AjustesOptimizador ajustes;
    ajustes.TipoReduccion = p.entrada.reduccion.tipo;
    ajustes.segundos = *p.optimizar;
    // A missing --moves value is passed as 0.
    ajustes.maxMovimientos = p.movimientos.value_or(0);
    ajustes.segundosDeCPU = p.segundosCPU;
    ajustes.semilla = p.semilla;
    // The observer gets the progress line only while that line is active; otherwise it runs
    // without drawing.
    ObservadorOptimizacion observador(*p.optimizar, progreso.activa() ? &progreso : nullptr,
                                      idioma);
    Aleatorio aleatorio;
    // `ctrlC` stays in scope for the whole OptimizarFinales call, which is the stretch a Ctrl-C
    // can stop.
    InterrupcionCtrlC ctrlC;
    const auto resultado = OptimizarFinales(sesion.estado, ajustes, observador, p.entrada.estrellas,
                                            p.entrada.modoEstrellas, aleatorio);
    // The progress line is cleared before any summary text follows.
    progreso.Borrar();
    // An empty result falls back to the reduced count.
    return resultado ? static_cast<int64_t>(resultado->apuestas.size()) : reducidas;
}

int EjecutarCalc(const QStringList& args, Contexto& c) {
    SesionCalc sesion;
    FicherosCli ficheros;
    // The language is set before parsing so that --base and --ascii, which are read while the
    // options are parsed, report in it. It is set again afterwards because parsing may change
    // --lang.
    sesion.estado.Idioma = c.idioma();
    c.Conectar(sesion.plataforma);
    if (const auto fin = Leer(args, TablaCalc(sesion, ficheros), c)) return *fin;
    sesion.estado.Idioma = c.idioma();
    const PeticionCalc& p = sesion.peticion;
    // A refusal from PrepararSesion wins; the --optimize combination is only checked when the
    // session itself is accepted.
    QString rechazo = PrepararSesion(sesion, c);
    if (rechazo.isEmpty()) rechazo = RechazoOptimizar(p, c.idioma());
    if (!rechazo.isEmpty()) return c.Error(rechazo);
    LineaProgreso progreso(c);
    double segundos = 0, ciclos = 0;
    const ResultadoCalculo r = CalcularSesion(sesion, segundos, ciclos, &progreso);
    if (r.fin != FinCalculo::Hecho) return CodigoSalida(r.fin);
    // Optimizing runs before GuardarSalida so that --out receives the optimized final bets.
    const std::optional<int64_t> optimizadas = OptimizarSesion(sesion, r, progreso, c.idioma());
    if (const auto fallo = GuardarSalida(sesion, c)) return *fallo;
    QJsonObject j = Resumen(sesion, r, ciclos, segundos);
    if (optimizadas) {
        // The line count comes from the byte length of the final bets divided by the width of one
        // bet. For example, 100 bets of kAnchoApuestaFinal bytes each give 100.
        const auto lineas =
            static_cast<qint64>(sesion.estado.ApuestasFinales.size() / kAnchoApuestaFinal);
        j.insert(u"optimized_count"_s, static_cast<qint64>(*optimizadas));
        j.insert(u"optimized_lines_count"_s, lineas);
        j.insert(u"optimized_price"_s, static_cast<double>(lineas * kPrecioApuesta));
    }
    if (c.comunes.json)
        c.Json(j);
    else
        EscribirLegible(c, j);
    return kSalidaBien;
}

}  // namespace

ResultadoCalculo CalcularSesion(SesionCalc& sesion, double& segundos, double& ciclos,
                                LineaProgreso* progreso) {
    // A line is drawn only when one is given and active; otherwise VistaCli gets null and the
    // platform's progress callback stays unset.
    const bool conLinea = progreso && progreso->activa();
    VistaCli vista(sesion.peticion, conLinea ? progreso : nullptr, sesion.estado.Idioma);
    if (conLinea)
        sesion.plataforma.alProgreso = [progreso](const QString& t) { progreso->Mostrar(t); };
    Aleatorio aleatorio;
    QElapsedTimer reloj;
    reloj.start();
    // `ctrlC` is in scope for the whole calculation, so Ctrl-C can stop the cycles.
    InterrupcionCtrlC ctrlC;
    ResultadoCalculo r =
        Calcular(sesion.estado, sesion.peticion.entrada, sesion.plataforma, vista, aleatorio);
    sesion.plataforma.alProgreso = {};
    if (progreso) progreso->Borrar();
    // The elapsed time is converted from nanoseconds to seconds, so 1.5e9 ns becomes 1.5.
    segundos = static_cast<double>(reloj.nsecsElapsed()) / 1e9;
    ciclos = vista.ciclos;
    return r;
}

QString PrepararSesion(SesionCalc& sesion, Contexto& c) {
    EntradaCalculo& e = sesion.peticion.entrada;
    // With the origin from a file, any star mode other than sequential is replaced by
    // kEstrellasSecuencial after a note on the message channel.
    if (e.desdeFichero && e.modoEstrellas != kEstrellasSecuencial) {
        c.Mensaje(
            En(c.idioma())
                .translate("ComandoCalc",
                           "con el origen desde fichero las estrellas van en secuencia: se usa el "
                           "modo 3, no el %1")
                .arg(e.modoEstrellas));
        e.modoEstrellas = kEstrellasSecuencial;
    }
    // The last step is to check the imported bets against --numbers; an empty text means the
    // session may run.
    return ImportadasFueraDeNumeros(sesion);
}

std::optional<int> GuardarSalida(const SesionCalc& sesion, Contexto& c) {
    const QString& ruta = sesion.peticion.salida;
    QString motivo;
    // An empty path means --out was not given. Both that and a successful write give nullopt.
    if (ruta.isEmpty() || GuardarListadoApuestas(ruta, sesion.estado.ApuestasFinales, true, motivo))
        return std::nullopt;
    // NoEscrito reports the path and the reason, and returns the exit code.
    return c.NoEscrito(ruta, motivo);
}

int CodigoSalida(FinCalculo fin) {
    switch (fin) {
        case FinCalculo::Hecho:
            return kSalidaBien;
        case FinCalculo::Fallo:
            return kSalidaFallo;
        // Every end other than done or failure counts as a refusal.
        default:
            return kSalidaRechazo;
    }
}

Subcomando SubcomandoCalc() {
    return {u"calc"_s,
            {},
            {},
            {"ComandoCalc",
             QT_TRANSLATE_NOOP("ComandoCalc",
                               "un cálculo: combinar, filtrar, reducir y poner estrellas")},
            {"ComandoCalc",
             QT_TRANSLATE_NOOP(
                 "ComandoCalc",
                 "Forma todas las combinaciones de 5 de los números marcados, aplica los filtros "
                 "activos, reduce con la garantía elegida y da a cada apuesta sus estrellas. "
                 "Los ficheros --base y --ascii se leen donde aparecen: las opciones posteriores "
                 "mandan. Ctrl-C detiene los ciclos y la optimización y conserva lo mejor.")},
            [] {
                // Static objects give the help table bindings that outlive the lambda;
                // EjecutarCalc builds its own table over a local session.
                static SesionCalc s;
                static FicherosCli f;
                return TablaCalc(s, f);
            },
            EjecutarCalc};
}

}  // namespace zorvandia::cli
