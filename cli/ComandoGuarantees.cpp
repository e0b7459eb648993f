/*
 * Implements the guarantees subcommand. The options are parsed and their combination is checked
 * first. The final system is then read from --bets, and PrepararReferencia writes the reference
 * set into one shared Estado. CalcularGarantias, and with --holes also AgujerosGarantias, read
 * that same Estado and the final bets. Progress goes to one line through ObservadorCli, and the
 * result is printed as summary text or as one JSON object.
 */
#include "cli/ComandoGuarantees.h"

#include <QJsonArray>
#include <QJsonObject>
#include <optional>

#include "cli/ApuestasCli.h"
#include "cli/Progreso.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/DesdeFichero.h"
#include "files/ImportarASCII.h"
#include "tools/GarantiasAcciones.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

// Empty strings mean the file option was absent; the optionals tell an option that was given from
// one left to its default.
struct OpcionesGarantias {
    QString bets, reference, holes;
    std::optional<std::bitset<64>> numeros;
    std::optional<int> nivel, debajoDe;
};

TablaOpciones TablaGarantias(OpcionesGarantias& o) {
    // The marks are stored even when LeerLista returns an error, but the non-empty error text
    // makes the parser refuse the option; having a value is what marks --numbers as given.
    const auto numeros = [&o](const QString& v, Idioma idioma) {
        std::bitset<64> marcas;
        QString error = LeerLista(v, kMaxNumeros, marcas, idioma);
        o.numeros = marcas;
        return error;
    };
    return {
        Fichero(u"--bets"_s, o.bets,
                {"ComandoGuarantees",
                 QT_TRANSLATE_NOOP("ComandoGuarantees",
                                   "el sistema final (solo cuentan los números)")}),
        {u"--numbers"_s,
         u"LIST"_s,
         {"ComandoGuarantees",
          QT_TRANSLATE_NOOP("ComandoGuarantees",
                            "referencia: todas las combinaciones de estos números")},
         numeros},
        {u"--level"_s,
         u"K"_s,
         {"ComandoGuarantees",
          QT_TRANSLATE_NOOP("ComandoGuarantees",
                            "números por caso de --numbers: 1..5, 0 = todos; por defecto 5")},
         Entero(o.nivel, 0, kMaxAciertos)},
        Fichero(u"--reference"_s, o.reference,
                {"ComandoGuarantees",
                 QT_TRANSLATE_NOOP("ComandoGuarantees",
                                   "referencia: las apuestas de un fichero importado")}),
        Fichero(u"--holes"_s, o.holes,
                {"ComandoGuarantees",
                 QT_TRANSLATE_NOOP("ComandoGuarantees",
                                   "escribir los casos cuyo mejor resultado queda bajo B")}),
        {u"--below"_s,
         u"B"_s,
         {"ComandoGuarantees",
          QT_TRANSLATE_NOOP("ComandoGuarantees",
                            "0..6, por defecto el nivel; 6 escribe todos los casos")},
         Entero(o.debajoDe, 0, kTodosLosCasos)},
    };
}

// The combinations the options allow; the reason of a refusal, or empty.
QString Combinaciones(const OpcionesGarantias& o, const Contexto& c) {
    if (o.bets.isEmpty()) return En(c.idioma()).translate("ComandoGuarantees", "falta --bets FILE");
    // Exactly one reference is allowed: the two sides are equal both when both options are given
    // and when neither is.
    if (o.numeros.has_value() == !o.reference.isEmpty())
        return En(c.idioma())
            .translate("ComandoGuarantees", "dé --numbers LIST o --reference FILE");
    if (o.nivel && !o.numeros)
        return En(c.idioma()).translate("ComandoGuarantees", "--level va solo con --numbers");
    if (o.debajoDe && o.holes.isEmpty())
        return En(c.idioma()).translate("ComandoGuarantees", "--below va solo con --holes");
    return {};
}

// Rows run from best = kMaxAciertos down to 0, keeping only those FilasVisibles allows for the
// level. Each row has one cell for each hit count j from b down to 0, holding that row's minimum
// and maximum.
QJsonObject Json(const ResultadoGarantias& r, int nivel) {
    const auto visibles = FilasVisibles(nivel);
    QJsonArray filas;
    for (int b = kMaxAciertos; b >= 0; --b) {
        if (!visibles[b]) continue;
        QJsonArray celdas;  // empty when no case has this best result
        if (r.contadores[b] > 0)
            for (int j = b; j >= 0; --j)
                celdas.append(QJsonObject{
                    {u"hits"_s, j}, {u"min"_s, r.minimos[b][j]}, {u"max"_s, r.maximos[b][j]}});
        filas.append(QJsonObject{{u"best"_s, b},
                                 {u"cases_count"_s, r.contadores[b]},
                                 {u"percent"_s, r.porcentajes[b]},
                                 {u"cells"_s, celdas}});
    }
    return {{u"cases_count"_s, r.casos}, {u"level"_s, nivel}, {u"rows"_s, filas}};
}

// The reference set into the state: the selected numbers, or the imported
// system of a bet file. False when the file gives no bet.
bool PrepararReferencia(const OpcionesGarantias& o, Estado& e, PlataformaCli& plataforma) {
    // Bit i stands for number i + 1; for example, bits 0, 2 and 9 give the numbers 1, 3 and 10.
    if (o.numeros) {
        for (int i = 0; i < kMaxNumeros; ++i)
            if ((*o.numeros)[i]) e.NumerosBase.push_back(static_cast<uint8_t>(i + 1));
        e.NumNumeros = static_cast<int16_t>(e.NumerosBase.size());
        // At least kAnchoApuesta numbers are needed to form a single combination; fewer are
        // refused with a warning.
        if (e.NumNumeros >= kAnchoApuesta) return true;
        plataforma.MostrarMensaje(Mensaje(Msj::MinimoCincoNumeros, e.Idioma), Icono::Aviso);
        return false;
    }
    // The view and the counters are only needed by the import call; the reference itself ends up
    // in `e`.
    VistaBase vista;
    ContadoresASCII contadores;
    ObservadorImportacion observador;
    // A file with more than two stars is taken, its stars going in sequence.
    const RespuestaDecidida si(plataforma, Respuesta::Si);
    const ResultadoDesdeFichero r =
        ImportarSistemaPrincipal(o.reference, e, vista, contadores, plataforma, observador);
    // Succeeds only if the import kept at least one bet.
    return r.importadas > 0;
}

// The guarantees' progress on the progress line.
class ObservadorCli : public ObservadorGarantias {
  public:
    // Keeps a reference to the line, so the observer must not outlive it; here both are locals of
    // EjecutarGarantias.
    ObservadorCli(LineaProgreso& linea, const QString& texto) : linea_(linea), texto_(texto) {}
    void Progreso(int32_t porcentaje) override { linea_.Mostrar(texto_.arg(porcentaje)); }

  private:
    LineaProgreso& linea_;
    QString texto_;
};

int EjecutarGarantias(const QStringList& args, Contexto& c) {
    OpcionesGarantias o;
    if (const auto fin = Leer(args, TablaGarantias(o), c)) return *fin;
    if (const QString error = Combinaciones(o, c); !error.isEmpty()) return c.Error(error);
    Estado e;
    e.Idioma = c.idioma();
    PlataformaCli plataforma;
    // Connects the platform to the context, so that the messages below reach the run's output.
    c.Conectar(plataforma);

    std::vector<uint8_t> finales;
    ContadoresASCII contadores;
    {
        // The braces end each FicheroEnLectura as soon as its file has been read.
        const FicheroEnLectura lectura(c, u"--bets"_s, o.bets);
        // A zero return means no bet was read from the file, and the run is refused with the
        // tool's message.
        if (ImportarASCII(o.bets, finales, false, contadores, e.Idioma, plataforma) == 0) {
            plataforma.MostrarMensaje(Mensaje(Msj::SinApuestasGeneradas, e.Idioma), Icono::Error);
            return kSalidaRechazo;
        }
    }
    {
        const FicheroEnLectura lectura(c, u"--reference"_s, o.reference);
        if (!PrepararReferencia(o, e, plataforma)) return kSalidaRechazo;
    }
    // Combinaciones has already ensured that exactly one of --numbers and --reference was given.
    const SistemaReferencia sistema =
        o.numeros ? SistemaReferencia::Total : SistemaReferencia::Importado;
    // With no --level the default is kMaxAciertos; --level 0 means all numbers, as its help says.
    const int nivel = o.nivel.value_or(kMaxAciertos);
    // Holes are written as bet lines, so each case must have at least kAnchoApuesta numbers; a
    // level giving fewer is refused.
    if (!o.holes.isEmpty() && NumerosPorCaso(nivel) < kAnchoApuesta) {
        plataforma.MostrarMensaje(AvisoCasosIncompletos(e.Idioma), Icono::Aviso);
        return kSalidaRechazo;
    }

    LineaProgreso linea(c);
    ObservadorCli observador(linea,
                             En(c.idioma()).translate("ComandoGuarantees", "garantías: %1 %"));
    const ResultadoGarantias r = CalcularGarantias(e, sistema, nivel, finales, observador);
    QJsonObject j = Json(r, nivel);
    if (!o.holes.isEmpty()) {
        bool detenido = false;
        // The threshold defaults to the numbers per case. The help of --below gives 6 as the value
        // that writes every case.
        const std::vector<uint8_t> agujeros =
            AgujerosGarantias(e, sistema, nivel, finales,
                              o.debajoDe.value_or(NumerosPorCaso(nivel)), observador, detenido);
        // The progress line is cleared before the holes file is written or a failure is reported.
        linea.Borrar();
        if (const int codigo = SacarApuestas(o.holes, agujeros, true, c); codigo != kSalidaBien)
            return codigo;
        // Each hole takes kAnchoApuestaFinal bytes in the vector, so the division gives the number
        // of cases written.
        j.insert(u"holes_count"_s, static_cast<qint64>(agujeros.size() / kAnchoApuestaFinal));
    }
    // Clears the progress line on the path without --holes as well.
    linea.Borrar();
    if (c.comunes.json)
        c.Json(j);
    else
        c.out << ConLF(MostrarGarantias(r, nivel, e.Idioma, c.locale()).resumen) << '\n';
    return kSalidaBien;
}

}  // namespace

Subcomando SubcomandoGarantias() {
    return {
        u"guarantees"_s,
        {},
        u"--bets FINAL (--numbers LIST | --reference FILE)"_s,
        {"ComandoGuarantees",
         QT_TRANSLATE_NOOP("ComandoGuarantees",
                           "qué garantiza un sistema final frente a un conjunto de referencia")},
        {"ComandoGuarantees",
         QT_TRANSLATE_NOOP(
             "ComandoGuarantees",
             "Para cada caso del conjunto de referencia, cuántos números como mucho comparte "
             "con él alguna apuesta del sistema final, y cuántas apuestas finales comparten "
             "cada número de ellos.")},
        [] {
            // Static, so the references the table keeps into `o` stay valid after the lambda
            // returns.
            static OpcionesGarantias o;
            return TablaGarantias(o);
        },
        EjecutarGarantias};
}

}  // namespace zorvandia::cli
