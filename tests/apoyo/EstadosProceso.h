// The states the reduction and optimizer windows open over in the tests: a
// full system as the main window leaves it before a reduction, and twelve
// numbers already reduced with their stars.
#pragma once

#include <cstdint>

#include "core/Aleatorio.h"
#include "core/Estado.h"
#include "engine/Estrellas.h"
#include "engine/Reduccion.h"
#include "tests/apoyo/SistemasCompletos.h"

namespace zorvandia::prueba {

// The full system of 1..n, in the given language.
inline Estado AntesDeReducir(int n, Idioma idioma) {
    Estado e = SistemaCompleto(n);
    e.Idioma = idioma;
    return e;
}

// Twelve numbers reduced in one pass under "4 (n-1)": 42 bets with stars 1-2.
inline Estado DoceReducidos(Idioma idioma) {
    Estado e = SistemaCompleto(12);
    e.Idioma = idioma;
    AjustesReduccion a;
    a.TipoReduccion = kGarantia4;
    a.CiclosActivados = false;
    SinParada o;
    Reducir(e, a, o);
    Aleatorio aleatorio;
    AsignarEstrellas(e, MarcasEstrellas(0b11), kEstrellasTodosLosPares, e.NumApuestasFinales(),
                     aleatorio);
    return e;
}

}  // namespace zorvandia::prueba
