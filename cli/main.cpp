// zorvandia-cli: the headless companion of the program. One subcommand per
// job, each running the logic its window runs.
#include <QTextStream>
#include <cstdio>

#include "cli/Aplicacion.h"
#include "cli/Subcomando.h"
#include "core/Proceso.h"

int main(int argc, char** argv) {
    zorvandia::PrepararProceso();
    const auto app = zorvandia::cli::Aplicacion(argc, argv);
    QTextStream out(stdout), err(stderr);
    return zorvandia::cli::EjecutarPrograma(app->arguments().mid(1), out, err);
}
