#include "tools/EscrutarCombinacion.h"

namespace zorvandia {

bool LeerCombinacionGanadora(const MarcasNumeros& numeros, const MarcasEstrellas& estrellas,
                             std::array<uint8_t, 7>& ganadora) {
    ganadora.fill(0);
    size_t p = 0;
    for (size_t i = 0; i < numeros.size(); ++i)
        if (numeros.test(i) && p < 5) ganadora[p++] = static_cast<uint8_t>(i + 1);
    p = 5;
    for (size_t i = 0; i < estrellas.size(); ++i)
        if (estrellas.test(i) && p < 7) ganadora[p++] = static_cast<uint8_t>(i + 1);
    const size_t n = numeros.count(), e = estrellas.count();
    return (n == 5 && e == 2) || (n == 0 && e == 0);
}

void MarcasDeCombinacion(const std::array<uint8_t, 7>& ganadora, MarcasNumeros& numeros,
                         MarcasEstrellas& estrellas) {
    numeros.reset();
    estrellas.reset();
    for (size_t p = 0; p < 5; ++p)
        if (ganadora[p] >= 1 && ganadora[p] <= 50) numeros.set(ganadora[p] - 1u);
    for (size_t p = 5; p < 7; ++p)
        if (ganadora[p] >= 1 && ganadora[p] <= 11) estrellas.set(ganadora[p] - 1u);
}

namespace {

template <size_t N>
void ClicLimitado(std::bitset<N>& marcas, int i, size_t limite) {
    const auto pos = static_cast<size_t>(i);
    if (marcas.test(pos))
        marcas.reset(pos);
    else if (marcas.count() < limite)
        marcas.set(pos);
}

}  // namespace

void ClicNumeroGanador(MarcasNumeros& numeros, int i) {
    ClicLimitado(numeros, i, 5);
}

void ClicEstrellaGanadora(MarcasEstrellas& estrellas, int i) {
    ClicLimitado(estrellas, i, 2);
}

void CombinacionAlAzar(bool numeros, bool estrellas, MarcasNumeros& marcasNumeros,
                       MarcasEstrellas& marcasEstrellas, Aleatorio& aleatorio) {
    if (numeros) marcasNumeros = aleatorio.Marcas<kMaxNumeros>(kMaxNumeros, 5);
    if (estrellas) marcasEstrellas = aleatorio.Marcas<kMaxEstrellas>(kMaxEstrellas, 2);
}

ColorEscrutar ColorMarcaGanadora(bool modoActual, bool marcadoEnPrincipal) {
    return modoActual && marcadoEnPrincipal ? ColorEscrutar::Verde : ColorEscrutar::RojoClaro;
}

}  // namespace zorvandia
