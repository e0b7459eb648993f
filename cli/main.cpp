// zorvandia-cli: the headless companion of the program. One subcommand per
// job, each running the logic its window runs.
#include <QCoreApplication>
#include <QIODevice>
#include <QTextStream>
#include <cstdio>
#include <memory>

#include "cli/ComandoAlgebra.h"
#include "cli/ComandoAnalyze.h"
#include "cli/ComandoCalc.h"
#include "cli/ComandoCheck.h"
#include "cli/ComandoFicheros.h"
#include "cli/ComandoGenerate.h"
#include "cli/ComandoGuarantees.h"
#include "cli/ComandoInforme.h"
#include "cli/ComandoOwnSystem.h"
#include "cli/ComandoPrint.h"
#include "cli/ComandoVersion.h"

using namespace Qt::StringLiterals;
using namespace zorvandia;

namespace {

void Uso(QTextStream& s) {
    s << "usage: zorvandia-cli calc [options]   (zorvandia-cli calc --help for the options)\n"
         "       zorvandia-cli report summary|eliminated --base FILE.xml [options]\n"
         "       zorvandia-cli version [--site URL] [--lang es|en] [--json]\n"
         "       zorvandia-cli print --bets FILE (--pdf FILE | --printer NAME) [options]\n"
         "       zorvandia-cli algebra sort|add|add-unique|intersect|subtract [options]\n"
         "       zorvandia-cli own-system --source FILE [options]\n"
         "       zorvandia-cli guarantees --bets FINAL (--numbers LIST | --reference FILE) "
         "[options]\n"
         "       zorvandia-cli check|analyze|generate [options]   (--help for each)\n";
}

// The options that name a file to write. An empty name would silently mean
// "no file" (stdout, or nothing written), so it is refused.
QString RutaVacia(const QStringList& args) {
    static const QStringList kRutas{u"--out"_s, u"--holes"_s, u"--pdf"_s};
    for (qsizetype i = 0; i + 1 < args.size(); ++i)
        if (kRutas.contains(args[i]) && args[i + 1].trimmed().isEmpty()) return args[i];
    return {};
}

int Ejecutar(QStringList args, QTextStream& out, QTextStream& err) {
    if (args.isEmpty() || args[0] == u"--help"_s || args[0] == u"-h"_s) {
        Uso(args.isEmpty() ? err : out);
        return args.isEmpty() ? cli::kSalidaRechazo : cli::kSalidaBien;
    }
    const QString comando = args.takeFirst();
    if (const QString opcion = RutaVacia(args); !opcion.isEmpty()) {
        err << "zorvandia-cli " << ValorLegible(comando) << ": " << opcion
            << " needs a file name, not an empty one" << Qt::endl;
        return cli::kSalidaRechazo;
    }
    if (comando == u"calc"_s) {
        cli::SesionCalc sesion;
        cli::FicherosCli ficheros;
        const int codigo = cli::EjecutarCalc(args, sesion, out, err, cli::LectorFicheros(ficheros));
        if (sesion.opciones.ayuda) out << cli::AyudaFicheros();
        return codigo;
    }
    if (comando == u"report"_s) {
        cli::SesionCalc sesion;
        return cli::EjecutarInforme(args, sesion, out, err);
    }
    if (comando == u"version"_s) return cli::EjecutarVersion(args, out, err);
    if (comando == u"print"_s) return cli::EjecutarPrint(args, out, err);
    if (comando == u"algebra"_s) return cli::EjecutarAlgebra(args, out, err);
    if (comando == u"own-system"_s) return cli::EjecutarSistemaPropio(args, out, err);
    if (comando == u"guarantees"_s) return cli::EjecutarGarantias(args, out, err);
    if (comando == u"check"_s) return cli::EjecutarCheck(args, out, err);
    if (comando == u"analyze"_s) return cli::EjecutarAnalyze(args, out, err);
    if (comando == u"generate"_s) return cli::EjecutarGenerate(args, out, err);
    err << "zorvandia-cli: unknown command: " << ValorLegible(comando) << '\n';
    Uso(err);
    return cli::kSalidaRechazo;
}

// What was written to stdout must have reached it: a full disk or a failed
// device is an internal failure (exit 1) with its reason, never a success.
int ComprobarSalida(int codigo, QTextStream& out, QTextStream& err) {
    out.flush();
    const bool escrito =
        out.status() == QTextStream::Ok && std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    if (escrito) return codigo;
    err << "zorvandia-cli: cannot write the standard output: "
        << (out.device() ? out.device()->errorString() : QString()) << Qt::endl;
    return cli::kSalidaFallo;
}

}  // namespace

int main(int argc, char** argv) {
    const auto app = cli::Aplicacion(argc, argv);
    QTextStream out(stdout), err(stderr);
    const int codigo = Ejecutar(app->arguments().mid(1), out, err);
    return ComprobarSalida(codigo, out, err);
}
