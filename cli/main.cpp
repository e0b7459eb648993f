// zorvandia-cli: the headless companion of the program. Runs a calculation
// (and, with the setting files, reports) without a window.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "cli/ComandoCalc.h"
#include "cli/ComandoFicheros.h"
#include "cli/ComandoInforme.h"

using namespace Qt::StringLiterals;
using namespace zorvandia;

namespace {

void Uso(QTextStream& s) {
    s << "usage: zorvandia-cli calc [options]   (zorvandia-cli calc --help for the options)\n"
         "       zorvandia-cli report summary|eliminated --base FILE.xml [options]\n";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args[0] == u"--help"_s || args[0] == u"-h"_s) {
        Uso(args.isEmpty() ? err : out);
        return args.isEmpty() ? cli::kSalidaRechazo : cli::kSalidaBien;
    }
    const QString comando = args.takeFirst();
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
    err << "zorvandia-cli: unknown command: " << comando << '\n';
    Uso(err);
    return cli::kSalidaRechazo;
}
