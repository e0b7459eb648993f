/*
 * Supports the groups editors: it counts a set's numbers, builds the used/total caption, finds the
 * first inconsistent group when closing, and trims a group to the numbers marked on the main
 * window.
 */
#include "filters/GruposFiltro.h"

#include <algorithm>

#include "core/Mensajes.h"
#include "filters/ConjuntoAciertos.h"
#include "filters/GruposRelacionados.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

int ContarNumeros(const FlagsNumeros& numeros) {
    // Starting at begin()+1 skips slot 0, so only numbers 1..50 are counted, and only flags equal
    // to 1.
    return static_cast<int>(std::count(numeros.begin() + 1, numeros.end(), uint8_t{1}));
}

QString ResumenUsoGrupos(const ConfiguracionFiltros& filtros, const QString& nombre) {
    int usados = 0;
    int total = 0;
    // The comparison is exact against the Spanish name, so passing the English name gives an empty
    // text.
    if (nombre == u"GRUPOS DE NUMEROS"_s) {
        total = kNumGrupos;
        for (int g = 1; g <= kNumGrupos; ++g) {
            if (ConjuntoEnUso(filtros.GruposAciertos[static_cast<size_t>(g)])) ++usados;
        }
    } else if (nombre == u"GRUPOS RELACIONADOS"_s) {
        total = kNumBloques;
        for (int b = 1; b <= kNumBloques; ++b) {
            // A block counts as used when any of its four subgroups holds a number; its conditions
            // are ignored here.
            if (SubgruposConNumeros(filtros, b) > 0) ++usados;
        }
    } else {
        return {};
    }
    // For example, 3 groups with hit flags out of 120 gives "3/120".
    return QString::number(usados) + u'/' + QString::number(total);
}

QString ValidarGrupos(const ConfiguracionFiltros& filtros, Idioma idioma) {
    for (int g = 1; g <= kNumGrupos; ++g) {
        const auto i = static_cast<size_t>(g);
        const int numeros = ContarNumeros(filtros.GruposNumeros[i]);
        const bool aciertos = ConjuntoEnUso(filtros.GruposAciertos[i]);
        // Groups are checked in order 1..120 and the first failure is returned, so a later faulty
        // group stays unreported until this one passes.
        if (numeros == 0 && aciertos)
            return Mensaje(Msj::ErrorEnGrupo, idioma) + QString::number(g) +
                   Mensaje(Msj::GrupoSinNumeros, idioma);
        if (numeros > 0 && !aciertos)
            return Mensaje(Msj::ErrorEnGrupo, idioma) + QString::number(g) +
                   Mensaje(Msj::GrupoSinAciertos, idioma);
    }
    return {};
}

std::bitset<kMaxNumeros> AjustarAMarcados(FlagsNumeros& numeros,
                                          const std::bitset<kMaxNumeros>& marcados) {
    std::bitset<kMaxNumeros> mostrados;
    // Number v is bit v-1. For example, if number 12 is in the group but bit 11 of marcados is
    // clear, flag 12 is set to 0. A flag other than 1 is also reset to 0 and never shown.
    for (int v = 1; v <= kMaxNumeros; ++v) {
        const auto i = static_cast<size_t>(v - 1);
        if (numeros[static_cast<size_t>(v)] == 1 && marcados.test(i))
            mostrados.set(i);
        else
            numeros[static_cast<size_t>(v)] = 0;
    }
    return mostrados;
}

}  // namespace zorvandia
