/*
 * Turns an ASCII bet file into a SistemaCargado and derives its marks from it. CargarSistema runs
 * the shared import into the system's bet table, trims that table to the count read and copies the
 * import's per-value counters; Numeros and Estrellas then mark each value whose counter is above
 * zero.
 */
#include "tools/AlgebraCarga.h"

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/ImportarASCII.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

MarcasNumeros SistemaCargado::Numeros() const {
    MarcasNumeros m;
    // Counter index n is 1-based and index 0 is unused, so number n goes to mark n-1: number 7
    // with counter 3 sets mark 6.
    for (int n = 1; n <= kMaxNumeros; ++n) m[static_cast<size_t>(n - 1)] = ContadorNumeros[n] > 0;
    return m;
}

MarcasEstrellas SistemaCargado::Estrellas() const {
    MarcasEstrellas m;
    for (int e = 1; e <= kMaxEstrellas; ++e)
        m[static_cast<size_t>(e - 1)] = ContadorEstrellas[e] > 0;
    return m;
}

SistemaCargado CargarSistema(const QString& ruta, bool conEstrellas, Idioma idioma,
                             Plataforma& plataforma, const std::function<void(int32_t)>& progreso) {
    SistemaCargado s;
    ContadoresASCII contadores;
    s.cantidad =
        ImportarASCII(ruta, s.apuestas, conEstrellas, contadores, idioma, plataforma, progreso);
    // A count of zero or less ends the load, and a fresh system drops any partial table or
    // counters the import left behind.
    if (s.cantidad <= 0) return SistemaCargado{};
    // The import may size its table past the bets it read; keep only those.
    s.apuestas.resize(static_cast<size_t>(s.cantidad) * kAnchoApuestaFinal);
    s.apuestas.shrink_to_fit();
    std::copy(contadores.ContadorNumeros.begin(), contadores.ContadorNumeros.end(),
              s.ContadorNumeros.begin());
    std::copy(contadores.ContadorEstrellas.begin(), contadores.ContadorEstrellas.end(),
              s.ContadorEstrellas.begin());
    return s;
}

QString TituloNumeros(int cantidad, Idioma idioma) {
    return QString::number(cantidad) + En(idioma).translate("AlgebraCarga", " Números");
}

QString TituloEstrellas(int cantidad, Idioma idioma) {
    return QString::number(cantidad) + En(idioma).translate("AlgebraCarga", " Estrellas");
}

}  // namespace zorvandia
