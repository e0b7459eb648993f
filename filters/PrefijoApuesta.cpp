/*
 * Packs each number's properties into bit fields of a 64-bit code, and reserves 3-bit hit-count
 * fields across words of per-number codes.
 */
#include "filters/PrefijoApuesta.h"

namespace zorvandia::filtros {

uint64_t CodigoNumero(int v) {
    if (v < 1 || v > kMaxNumeros) return 0;
    uint64_t c = 0;
    if (v > 24) c += uint64_t{1} << kCampoAltos;
    if (v % 2 == 0) c += uint64_t{1} << kCampoPares;
    c += static_cast<uint64_t>(v) << kCampoSuma;
    // For example, 17 gives no high bit (17 is not above 24), no even bit, 17 in the sum field,
    // and a 1 in the tens field (17/10 = 1) and in the digit field 7.
    if (v <= 39) c += uint64_t{1} << (kCampoDecenas + 3 * (v / 10));
    c += uint64_t{1} << (kCampoDigitos + 3 * (v % 10));
    return c;
}

CamposAciertos::Posicion CamposAciertos::Reservar(int campos) {
    // When the fields do not fit in the current word, a new word is started. For example, 2 fields
    // with libre_ at 60 open a word at offset 0, leaving libre_ at 6.
    if (libre_ + 3 * campos > 64) {
        ++palabras_;
        libre_ = 0;
    }
    const Posicion p{palabras_ - 1, libre_};
    libre_ += 3 * campos;
    return p;
}

void CamposAciertos::Contar(Posicion inicio, int campo, uint64_t numeros) {
    for (int v = 1; v <= kMaxNumeros; ++v)
        if (numeros >> v & 1)
            codigos_[v * kMaxPalabrasAciertos + inicio.palabra] +=
                uint64_t{1} << (inicio.desplazamiento + 3 * campo);
}

}  // namespace zorvandia::filtros
