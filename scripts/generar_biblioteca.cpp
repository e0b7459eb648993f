// zorvandia-biblioteca FILE N G MOVES SEED THREADS: writes to FILE the system
// the optimizer finds for the numbers 1..N with guarantee "G" (4, 3 or 2
// numbers in common), from the one-pass reduction, with MOVES moves per chain,
// the seed SEED and THREADS chains; every bet with the stars 01 02, CR LF
// line ends. Prints "N G reduced optimized" on stdout and, for G 3 and 2, the
// grouped start the chains may begin from: "start" and its group sizes
// joined by "+" (a "*" after a group built from a known design) and its bets.
// Run by scripts/generar_biblioteca.sh, which holds the budgets and seeds.
// MOVES written as seconds ("60s") searches that many seconds of CPU per
// chain instead, as `calc --optimize 60 --cpu-seconds` does, and adds "moves"
// and the mean of the chains' moves. A chain's path is the same whatever
// stops it, so a budget of at least every chain's moves gives that run's
// system or a smaller one; THREADS times the mean is always enough.
#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QString>
#include <cstdio>

#include "engine/AjustesReduccion.h"
#include "engine/DisenosConocidos.h"
#include "engine/OptimizadorBiblioteca.h"
#include "engine/OptimizadorInicio.h"
#include "files/EscrituraSegura.h"

using namespace zorvandia;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    bool ok[5] = {};
    const int n = a.value(2).toInt(&ok[0]);
    const int g = a.value(3).toInt(&ok[1]);
    const bool segundos = a.value(4).endsWith(u's');
    const double limite = a.value(4).chopped(segundos ? 1 : 0).toDouble(&ok[2]);
    const uint semilla = a.value(5).toUInt(&ok[3]);
    const int hilos = a.value(6).toInt(&ok[4]);
    if (a.size() != 7 || !(ok[0] && ok[1] && ok[2] && ok[3] && ok[4]) || n < 5 || n > 50 || g < 2 ||
        g > 4 || limite < 1 || hilos < 1) {
        std::fprintf(stderr, "usage: zorvandia-biblioteca FILE N G MOVES|SECONDSs SEED THREADS\n");
        return 2;
    }
    AjustesOptimizador ajustes;
    ajustes.TipoReduccion = static_cast<int16_t>(5 - g);
    ajustes.segundos = segundos ? limite : 0;
    ajustes.segundosDeCPU = segundos;
    ajustes.maxMovimientos = segundos ? 0 : static_cast<int64_t>(limite);
    ajustes.semilla = semilla;
    ajustes.hilos = hilos;
    const SistemaOptimizado s = OptimizarSistemaCompleto(n, ajustes);
    QByteArray texto;
    for (const auto& apuesta : s.apuestas) {
        for (uint8_t v : apuesta) texto += QByteArray::number(v).rightJustified(2, '0') + ' ';
        texto += "01 02\r\n";
    }
    QString error;
    if (!EscribirSeguro(
            a.value(1), [&](QIODevice& d) { return EscribirTodo(d, texto); }, error)) {
        std::fprintf(stderr, "zorvandia-biblioteca: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%d %d %d %d", n, g, s.reducida, static_cast<int>(s.apuestas.size()));
    // The same start the optimizer built (same seed and threads).
    const InicioAgrupado inicio = InicioAgrupadoPorGrupos(n, g, semilla, {}, hilos);
    if (!inicio.apuestas.empty()) {
        QByteArray grupos;
        for (int v : inicio.grupos)
            grupos += (grupos.isEmpty() ? "" : "+") + QByteArray::number(v) +
                      (DisenoConocido(v, g).empty() ? "" : "*");
        std::printf(" start %s %d", grupos.constData(), static_cast<int>(inicio.apuestas.size()));
    }
    if (segundos) std::printf(" moves %lld", static_cast<long long>(s.movimientos / hilos));
    std::printf("\n");
    return 0;
}
