/*
 * Fills the count rows shown for a set of marks or an imported file, and turns a row into its
 * display texts. A row's total exists only when a multiplier is given.
 */
#include "engine/Recuentos.h"

#include <cmath>

#include "core/Combinatoria.h"
#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

TextosFila TextosDeFila(const FilaRecuento& fila, std::optional<int32_t> multiplicador,
                        const QLocale& locale, Idioma idioma) {
    TextosFila t;
    t.apuestas = FormatoEntero(fila.apuestas, locale);
    // The bets tooltip is set only for rows with a price, while the total always gets one.
    t.tooltipApuestas = fila.conPrecio ? FormatoPrecio(fila.apuestas, locale, idioma) : QString();
    if (multiplicador) {
        // For example, 252 bets with multiplier 3 give a total of 756.
        const int64_t total = fila.apuestas * *multiplicador;
        t.multiplicador = QString::number(*multiplicador);
        t.total = FormatoEntero(total, locale);
        t.tooltipTotal = FormatoPrecio(total, locale, idioma);
    }
    return t;
}

QString TextoTipoCombinacion(int numeros, int estrellas, Idioma idioma) {
    return QString::number(numeros) + En(idioma).translate("Recuentos", " Números y ") +
           QString::number(estrellas) + En(idioma).translate("Recuentos", " Estrellas");
}

Recuentos RecuentosIniciales(const MarcasNumeros& numeros, const MarcasEstrellas& estrellas,
                             bool desdeFichero, int16_t modoEstrellas) {
    Recuentos r;
    const int s = static_cast<int>(estrellas.count());
    const auto n = static_cast<int16_t>(numeros.count());
    // With fewer than two stars marked there are no initial bets; otherwise the count of
    // five-number combinations, rounded to an integer.
    r.iniciales.apuestas = s >= 2 ? std::llround(Combinaciones(n, 5)) : 0;
    r.condicionadas.apuestas = r.iniciales.apuestas;
    // Nothing is reduced yet, and the conditioned count starts equal to the initial one.
    r.reducidas.apuestas = 0;
    r.multiplicador = MultiplicadorEstrellas(s, modoEstrellas, desdeFichero);
    return r;
}

// Only the first two stages are set, both to the imported count; the multiplier keeps its default.
Recuentos RecuentosImportados(int64_t importadas) {
    Recuentos r;
    r.iniciales.apuestas = importadas;
    r.condicionadas.apuestas = importadas;
    return r;
}

}  // namespace zorvandia
