/*
 * Checks the distance editor's ten bound boxes and, if they pass, copies them into the filter
 * settings. ValidarDistancias returns the first failing message in a fixed order. It writes
 * DistanciasOrdenadas before the ordered checks and the ten bounds only at the end.
 * TextoParDistancia supplies the pair suffix for the inverted-bounds message, and AnchoDistancia
 * gives the width the editor shows for a pair.
 */
#include "filters/ValidacionDistancias.h"

#include <algorithm>

#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// A box's value. The boxes take digits only (at most two), so anything else
// reads as 0 rather than failing.
int16_t Valor(const QString& texto) {
    return static_cast<int16_t>(texto.trimmed().toInt());
}

bool Vacio(const QString& texto) {
    return texto.trimmed().isEmpty();
}

}  // namespace

QString TextoParDistancia(int par, Idioma idioma) {
    static const std::array<const char*, kNumParesDistancia> kPares{
        QT_TRANSLATE_NOOP("ValidacionDistancias", "(números 1 y 2)"),
        QT_TRANSLATE_NOOP("ValidacionDistancias", "(números 2 y 3)"),
        QT_TRANSLATE_NOOP("ValidacionDistancias", "(números 3 y 4)"),
        QT_TRANSLATE_NOOP("ValidacionDistancias", "(números 4 y 5)"),
        QT_TRANSLATE_NOOP("ValidacionDistancias", "(números del 1 al 5)"),
    };
    // at() throws std::out_of_range for a pair outside 0..4.
    return En(idioma).texto("ValidacionDistancias", kPares.at(static_cast<size_t>(par)));
}

std::optional<int> AnchoDistancia(const QString& minimo, const QString& maximo) {
    if (Vacio(minimo) || Vacio(maximo)) return std::nullopt;
    // May be negative: minimum 9 and maximum 4 give -5.
    return Valor(maximo) - Valor(minimo);
}

QString ValidarDistancias(const EntradaDistancias& entrada, ConfiguracionFiltros& filtros,
                          Idioma idioma) {
    if (std::any_of(entrada.minimos.begin(), entrada.minimos.end(), Vacio))
        return Mensaje(Msj::DistanciaMinimaVacia, idioma);
    if (std::any_of(entrada.maximos.begin(), entrada.maximos.end(), Vacio))
        return Mensaje(Msj::DistanciaMaximaVacia, idioma);
    for (size_t p = 0; p < kNumParesDistancia; ++p) {
        // The first inverted pair wins: pair index 1 with minimum 5 and maximum 3 ends the message
        // in "(números 2 y 3)".
        if (Valor(entrada.maximos[p]) < Valor(entrada.minimos[p]))
            return Mensaje(Msj::DistanciaMaximaMenorQueMinima, idioma) +
                   TextoParDistancia(static_cast<int>(p), idioma);
    }

    filtros.DistanciasOrdenadas = entrada.ordenadas ? 1 : 0;
    if (entrada.ordenadas) {
        int paresPuestos = 0;
        for (size_t p = 0; p < kNumAnchosDistancia; ++p) {
            // A consecutive pair counts as set unless both bounds are 0; having some but not all
            // four set is rejected.
            if (Valor(entrada.minimos[p]) + Valor(entrada.maximos[p]) > 0) ++paresPuestos;
        }
        if (paresPuestos > 0 && paresPuestos < kNumAnchosDistancia)
            return Mensaje(Msj::DistanciasIntervaloSinValores, idioma);
        // Ties pass: widths 2, 3, 3, 5 are accepted and 4, 2, ... are not. The widths are the
        // labels passed in, not values recomputed from the boxes.
        if (!std::is_sorted(entrada.anchos.begin(), entrada.anchos.end()))
            return Mensaje(Msj::DistanciasNoAscendentes, idioma);
    }

    for (size_t p = 0; p < kNumParesDistancia; ++p) {
        filtros.*kDistanciasMinimas[p] = Valor(entrada.minimos[p]);
        filtros.*kDistanciasMaximas[p] = Valor(entrada.maximos[p]);
    }
    return {};
}

}  // namespace zorvandia
