/*
 * Implements the report subcommand. The first word picks summary or eliminated, and the remaining
 * arguments are read with calc's option table into a SesionCalc and a FicherosCli. A BASE file is
 * required and calc's optimization options are refused. The run then prepares and calculates the
 * session as calc does and saves its outputs. The report text is built from a view of the entry
 * and the bet counts, and is printed as is or inside JSON.
 */
#include "cli/ComandoInforme.h"

#include "cli/ComandoCalc.h"
#include "core/DireccionWeb.h"
#include "core/Traduccion.h"
#include "files/InformeEliminadas.h"
#include "files/InformeResumen.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

int EjecutarInforme(const QStringList& argumentos, Contexto& c) {
    QStringList args = argumentos;
    // TomarPalabra takes the report type off the local copy, leaving only options in `args`.
    const QString tipo = TomarPalabra(args);
    SesionCalc sesion;
    FicherosCli ficheros;
    sesion.estado.Idioma = c.idioma();
    c.Conectar(sesion.plataforma);
    // An unknown first word skips parsing and is refused at once; an empty one still parses, so an
    // option such as help can end the run first.
    if (tipo.isEmpty() || tipo == u"summary"_s || tipo == u"eliminated"_s) {
        if (const auto fin = Leer(args, TablaCalc(sesion, ficheros), c)) return *fin;
    }
    if (tipo != u"summary"_s && tipo != u"eliminated"_s)
        return c.Error(En(c.idioma()).translate("ComandoInforme", "diga summary o eliminated"));
    if (!ficheros.baseLeida)
        return c.Error(En(c.idioma()).translate("ComandoInforme", "falta --base FILE.xml"));
    // Set again after parsing, in case the options changed the run's language.
    sesion.estado.Idioma = c.idioma();
    // The report describes the calculation, never an optimized system.
    if (sesion.peticion.optimizar || sesion.peticion.movimientos || sesion.peticion.segundosCPU)
        return c.Error(
            En(c.idioma())
                .translate("ComandoInforme",
                           "--optimize, --moves y --cpu-seconds son de calc: el informe describe "
                           "el cálculo"));
    if (const QString rechazo = PrepararSesion(sesion, c); !rechazo.isEmpty())
        return c.Error(rechazo);
    LineaProgreso progreso(c);
    double segundos = 0, ciclos = 0;
    const ResultadoCalculo r = CalcularSesion(sesion, segundos, ciclos, &progreso);
    // Any finish other than Hecho becomes that finish's exit code, and no report is printed.
    if (r.fin != FinCalculo::Hecho) return CodigoSalida(r.fin);
    // GuardarSalida returns a value only when saving fails; that value is the exit code.
    if (const auto fallo = GuardarSalida(sesion, c)) return *fallo;

    const VistaBase vista = VistaDeEntrada(sesion.peticion.entrada, ficheros);
    // A missing multiplier is reported as 0.
    const CuentasVista cuentas{r.recuentos.iniciales.apuestas, r.recuentos.condicionadas.apuestas,
                               r.recuentos.reducidas.apuestas,
                               r.recuentos.multiplicador.value_or(0)};
    const QLocale locale = c.locale();
    // The web address the desktop program saved, as its report prints it.
    const QString texto =
        ConLF(tipo == u"summary"_s
                  ? TextoInformeResumen(vista, sesion.estado, cuentas, DireccionWeb(), locale)
                  : TextoInformeEliminadas(sesion.estado, cuentas, locale));
    if (c.comunes.json)
        c.Json({{u"report"_s, tipo}, {u"text"_s, texto}});
    else
        c.out << texto;
    return kSalidaBien;
}

}  // namespace

// Reuses calc's option table, so the report accepts and lists exactly calc's options.
Subcomando SubcomandoInforme() {
    return {u"report"_s,
            {u"summary"_s, u"eliminated"_s},
            u"summary|eliminated --base FILE.xml"_s,
            {"ComandoInforme",
             QT_TRANSLATE_NOOP("ComandoInforme",
                               "el informe resumen o el de eliminadas de un fichero BASE")},
            {"ComandoInforme",
             QT_TRANSLATE_NOOP(
                 "ComandoInforme",
                 "Calcula el ajuste del fichero BASE (con las opciones de calc) e imprime el "
                 "resumen de números, estrellas y filtros, o el informe de las apuestas "
                 "eliminadas por cada filtro, en el idioma elegido. El resumen lleva la "
                 "dirección web guardada por el programa.")},
            SubcomandoCalc().tabla,
            EjecutarInforme};
}

}  // namespace zorvandia::cli
