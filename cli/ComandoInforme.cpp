#include "cli/ComandoInforme.h"

#include "cli/ComandoCalc.h"
#include "cli/ComandoFicheros.h"
#include "core/DireccionWeb.h"
#include "files/InformeEliminadas.h"
#include "files/InformeResumen.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

QString AyudaInforme() {
    return u"usage: zorvandia-cli report summary|eliminated --base FILE.xml [--ascii FILE]\n"
           u"                           [--lang es|en] [calc options]\n\n"
           u"Calculates the setting of the BASE file (see zorvandia-cli calc --help) and\n"
           u"prints the summary of numbers, stars and filters, or the report of the bets\n"
           u"eliminated by each filter, in the chosen language.\n"_s +
           AyudaFicheros();
}

int EjecutarInforme(const QStringList& args, SesionCalc& sesion, QTextStream& out,
                    QTextStream& err) {
    sesion.plataforma.alMostrar = [&err](const QString& texto, Icono) { err << texto << Qt::endl; };
    const QString tipo = args.value(0);
    if (tipo == u"--help"_s || tipo == u"-h"_s) {
        out << AyudaInforme();
        return kSalidaBien;
    }
    if (tipo != u"summary"_s && tipo != u"eliminated"_s) {
        err << "zorvandia-cli report: say summary or eliminated\n" << AyudaInforme();
        return kSalidaRechazo;
    }
    FicherosCli ficheros;
    QString error = LeerOpcionesCalc(args.mid(1), sesion, LectorFicheros(ficheros));
    if (error.isEmpty()) error = ImportadasFueraDeNumeros(sesion);
    if (!error.isEmpty() || (!ficheros.baseLeida && !sesion.opciones.ayuda)) {
        err << "zorvandia-cli report: "
            << (error.isEmpty() ? u"--base FILE.xml is required"_s : error) << Qt::endl;
        return kSalidaRechazo;
    }
    if (sesion.opciones.ayuda) {
        out << AyudaInforme();
        return kSalidaBien;
    }
    double segundos = 0, ciclos = 0;
    const ResultadoCalculo r = CalcularSesion(sesion, segundos, ciclos);
    if (r.fin != FinCalculo::Hecho) return CodigoSalida(r.fin);

    const VistaBase vista = VistaDeEntrada(sesion.opciones.entrada, ficheros);
    const CuentasVista cuentas{r.recuentos.iniciales.apuestas, r.recuentos.condicionadas.apuestas,
                               r.recuentos.reducidas.apuestas,
                               r.recuentos.multiplicador.value_or(0)};
    const QLocale locale = QLocale::system();
    QString texto = tipo == u"summary"_s
                        ? TextoInformeResumen(vista, sesion.estado, cuentas, DireccionWeb(), locale)
                        : TextoInformeEliminadas(sesion.estado, cuentas, locale);
    out << texto.replace(u"\r\n"_s, u"\n"_s);
    return kSalidaBien;
}

}  // namespace zorvandia::cli
