/*
 * Builds, from the filter settings, the tables each test reads once per run of bets. Most tables
 * are masks of the last numbers v that fail, indexed by a packed statistic of the first four
 * numbers. Each constructor works out, for every reachable prefix value, which kinds of last
 * number push the five counts into a refused value, and sets puede_ when some entry can reject.
 * The tens, runs and terminations tests enumerate whole count vectors and also check figures
 * through CalcularFigura. Only the terminations test computes its masks lazily, per prefix digit
 * counts.
 */
#include "filters/PruebasFiltros.h"

#include <algorithm>
#include <utility>

#include "filters/PasarFiltros.h"

namespace zorvandia::filtros {

namespace {

// A flag table is in use when at least one of its flags is 1.
template <size_t N>
bool EnUso(const std::array<uint8_t, N>& flags, size_t desde = 0) {
    // The figure tables are passed desde = 1, so their slot 0 never turns a test on.
    return std::any_of(flags.begin() + desde, flags.end(), [](uint8_t f) { return f == 1; });
}

// A distance pair or sum interval is on when one of its bounds is not 0.
bool Encendido(int minimo, int maximo) {
    return minimo != 0 || maximo != 0;
}

// Bits d (0..63) with minimo <= d <= maximo; every bit when the pair is off.
uint64_t Permitidas(int minimo, int maximo) {
    // An off pair yields all ones, so ANDing it with other masks changes nothing; the pair (0,3)
    // yields 0b1111.
    if (!Encendido(minimo, maximo)) return ~uint64_t{0};
    uint64_t bits = 0;
    for (int d = 0; d < 64; ++d)
        if (minimo <= d && d <= maximo) bits |= uint64_t{1} << d;
    return bits;
}

}  // namespace

PruebaBajosAltos::PruebaBajosAltos(const ConfiguracionFiltros& c) {
    const bool altos = EnUso(c.Altos), bajos = EnUso(c.Bajos);
    bool rechazo[8] = {};
    for (int h = 0; h <= 5; ++h) {
        // With h high numbers among all five, the bet has 5 - h low ones; a 0 flag at either count
        // refuses it.
        rechazo[h] = (altos && c.Altos[h] == 0) || (bajos && c.Bajos[5 - h] == 0);
        puede_ = puede_ || rechazo[h];
    }
    // A prefix with h highs reaches h highs with a low last number and h + 1 with a high one, so
    // porAltos_[2] takes kBajos when 2 highs are refused and kAltos when 3 are.
    for (int h = 0; h <= 4; ++h)
        porAltos_[h] = Si(rechazo[h], detalle::kBajos) | Si(rechazo[h + 1], detalle::kAltos);
}

PruebaDecenas::PruebaDecenas(const ConfiguracionFiltros& c) {
    const Flags6* tablas[5] = {&c.Decena0109, &c.Decena1019, &c.Decena2029, &c.Decena3039,
                               &c.Decena4050};
    bool uso[5];
    for (int t = 0; t < 5; ++t) uso[t] = EnUso(*tablas[t]);
    const bool figuras = EnUso(c.FigurasDecenas, 1);
    std::bitset<4096> rechazo;
    // Every split of five numbers over the five tens, keyed by the first four.
    for (int clave = 0; clave < 4096; ++clave) {
        int cuentas[5];
        // The key packs the counts in the first four tens, 3 bits each, and the fifth ten takes
        // what is left of 5. The counts {2,1,0,1} give key 2 + 8 + 512 = 522, leaving 1; a
        // negative remainder is no split at all.
        int resto = 5;
        for (int t = 0; t < 4; ++t) {
            cuentas[t] = (clave >> (3 * t)) & 7;
            resto -= cuentas[t];
        }
        if (resto < 0) continue;
        cuentas[4] = resto;
        bool rechaza = false;
        if (figuras) {
            const auto f = CalcularFigura(cuentas, 5);
            rechaza = f && c.FigurasDecenas[*f] == 0;
        }
        for (int t = 0; t < 5; ++t) rechaza = rechaza || (uso[t] && (*tablas[t])[cuentas[t]] == 0);
        rechazo[clave] = rechaza;
    }
    // The prefixes: four numbers, so every field is at most 4.
    const int unidad[5] = {1, 8, 64, 512, 0};
    for (int clave = 0; clave < 4096; ++clave) {
        bool alcanzable = true;
        for (int t = 0; t < 4; ++t) alcanzable = alcanzable && ((clave >> (3 * t)) & 7) <= 4;
        // Fields above 4 cannot come from four numbers, so their entries stay 0; fields of at most
        // 4 plus one unit never carry into the next field.
        if (!alcanzable) continue;
        for (int t = 0; t < 5; ++t)
            porDecenas_[clave] |= Si(rechazo[clave + unidad[t]], detalle::kDecenas[t]);
        puede_ = puede_ || porDecenas_[clave] != 0;
    }
}

PruebaDistancias::PruebaDistancias(const ConfiguracionFiltros& c) {
    const std::pair<int, int> pares[5] = {{c.Distancia12Minima, c.Distancia12Maxima},
                                          {c.Distancia23Minima, c.Distancia23Maxima},
                                          {c.Distancia34Minima, c.Distancia34Maxima},
                                          {c.Distancia45Minima, c.Distancia45Maxima},
                                          {c.Distancia15Minima, c.Distancia15Maxima}};
    for (int k = 0; k < 5; ++k) {
        permitidas_[k] = Permitidas(pares[k].first, pares[k].second);
        // puede_ follows only whether a pair is on, not how wide its interval is.
        puede_ = puede_ || Encendido(pares[k].first, pares[k].second);
    }
    // Only the value 1 turns on the sorted comparison.
    ordenadas_ = c.DistanciasOrdenadas == 1;
}

PruebaParesImpares::PruebaParesImpares(const ConfiguracionFiltros& c) {
    enUso_ = EnUso(c.ParesActivos);
    bool rechazo[8] = {};
    for (int e = 0; e <= 5; ++e) {
        // enUso_ also makes Recorridos() 1 when every count is allowed.
        rechazo[e] = enUso_ && c.ParesActivos[e] == 0;
        puede_ = puede_ || rechazo[e];
    }
    for (int e = 0; e <= 4; ++e)
        porPares_[e] = Si(rechazo[e], detalle::kImpares) | Si(rechazo[e + 1], detalle::kPares);
}

PruebaSeguidos::PruebaSeguidos(const ConfiguracionFiltros& c) {
    const bool longitudes = EnUso(c.NumerosSeguidos);
    const bool figuras = EnUso(c.FigurasSeguidos, 1);
    enUso_ = longitudes || figuras;
    if (!enUso_) return;
    // Bit k of contiguos says whether numbers k+1 and k+2 of the five are consecutive. A set bit
    // lengthens the current run and a clear bit starts a new one, so 0b0101 gives the runs
    // {2,2,1}, the longest being 2.
    for (int contiguos = 0; contiguos < 16; ++contiguos) {
        int rachas[5] = {1};
        int numRachas = 1;
        for (int k = 0; k < 4; ++k) {
            if (contiguos >> k & 1)
                ++rachas[numRachas - 1];
            else
                rachas[numRachas++] = 1;
        }
        const int mayor = *std::max_element(rachas, rachas + numRachas);
        bool rechaza = false;
        if (figuras) {
            const auto f = CalcularFigura(rachas, numRachas);
            rechaza = f && c.FigurasSeguidos[*f] == 0;
        }
        // The longest run's flag must be exactly 1; any other value refuses.
        rechazo_[contiguos] = rechaza || (longitudes && c.NumerosSeguidos[mayor] != 1);
    }
}

PruebaSumas::PruebaSumas(const ConfiguracionFiltros& c) {
    for (int i = 1; i <= 6; ++i) enUso_ = enUso_ || Encendido(c.SumaMinima[i], c.SumaMaxima[i]);
    if (!enUso_) return;
    // Bit t of word t / 64: the sum t (0..383) lies in none of the intervals.
    std::array<uint64_t, 6> fuera;
    fuera.fill(~uint64_t{0});
    for (int i = 1; i <= 6; ++i) {
        if (!Encendido(c.SumaMinima[i], c.SumaMaxima[i])) continue;
        // Sums are clamped to 0..383, the 384 bits of the six words; a sum inside any interval
        // that is on is kept.
        for (int t = std::max(0, int{c.SumaMinima[i]}); t <= std::min(383, int{c.SumaMaxima[i]});
             ++t)
            fuera[t / 64] &= ~(uint64_t{1} << (t % 64));
    }
    // Bits s .. s + 63 of it: bit v is the sum s + v.
    auto desde = [&](int s) {
        // When s is not a multiple of 64, the upper bits come from the next word. For s = 100,
        // word 1 shifted right by 36 is ORed with word 2 shifted left by 28; s + 63 stays below
        // 384.
        const uint64_t bajo = fuera[s / 64] >> (s % 64);
        return s % 64 == 0 ? bajo : bajo | fuera[s / 64 + 1] << (64 - s % 64);
    };
    const uint64_t numeros = NumerosQue([](int) { return true; });
    for (int s = 0; s < 256; ++s) {
        // The mask keeps only bits 1..50, so bits 0 and 51..63 never reject.
        porSuma_[s] = desde(s) & numeros;
        puede_ = puede_ || porSuma_[s] != 0;
    }
}

PruebaTerminaciones::PruebaTerminaciones(const ConfiguracionFiltros& c) {
    // When the figure table is off, rechazoFigura_ stays empty and no figure is ever refused.
    if (EnUso(c.FigurasTerminaciones, 1))
        for (int f = 1; f <= 7; ++f) rechazoFigura_[f] = c.FigurasTerminaciones[f] == 0;
    sumaMinima_ = c.SumaTerminacionesMinimo;
    sumaMaxima_ = c.SumaTerminacionesMaximo;
    bool digitos = false;
    for (int d = 0; d <= 9; ++d) {
        // An off digit allows every count 0..5 (0x3F). digitos is set only when some count of a
        // table in use is refused.
        if (!EnUso(c.TerminadosEn[d])) {
            permitidos_[d] = 0x3F;
            continue;
        }
        for (int r = 0; r <= 5; ++r)
            if (c.TerminadosEn[d][r] != 0) permitidos_[d] |= uint8_t(1 << r);
        digitos = digitos || permitidos_[d] != 0x3F;
    }
    // The figure after a fifth number joins a digit that held 0..4 of the first
    // four, for each shape of the four (its largest count and digits in use).
    const std::array<std::array<int, 4>, 5> formas = {
        {{4, 0, 0, 0}, {3, 1, 0, 0}, {2, 2, 0, 0}, {2, 1, 1, 0}, {1, 1, 1, 1}}};
    // For each shape of the first four, cuenta is the count of the digit the fifth number lands
    // in, and find picks a digit holding it. For shape 2-1-1 and cuenta 1, r becomes {2,2,1}; a
    // count the shape lacks, such as 3 there, is skipped.
    for (const auto& forma : formas) {
        const int ocupados = static_cast<int>(
            std::count_if(forma.begin(), forma.end(), [](int n) { return n > 0; }));
        for (int cuenta = 0; cuenta <= 4; ++cuenta) {
            int r[10] = {};
            std::copy(forma.begin(), forma.end(), r);
            int* donde = std::find(r, r + 10, cuenta);  // a digit holding it (0: a free digit)
            if (donde == r + 10) continue;
            ++*donde;
            const auto f = CalcularFigura(r, 10);
            figuraTras_[Forma(forma[0], ocupados)][cuenta] = f && rechazoFigura_[*f];
        }
    }
    // The digit sum of a bet lies in 0..45 (45 for 09 19 29 39 49).
    puede_ = rechazoFigura_.any() || digitos || sumaMinima_ > 0 || sumaMaxima_ < 45;
    // The memo has one entry per 12-bit hash slot taken by Rechazos, and stays empty when the test
    // cannot reject.
    if (puede_) memo_.resize(4096);
}

bool PruebaTerminaciones::Rechaza(const int* r) const {
    if (rechazoFigura_.any()) {
        const auto f = CalcularFigura(r, 10);
        if (f && rechazoFigura_[*f]) return true;
    }
    int t = 0;
    // The digit sum is the sum of d times the count of numbers ending in d.
    for (int d = 0; d <= 9; ++d) t += d * r[d];
    if (t < sumaMinima_ || t > sumaMaxima_) return true;
    for (int d = 0; d <= 9; ++d)
        if (!((permitidos_[d] >> r[d]) & 1)) return true;
    return false;
}

uint64_t PruebaTerminaciones::Calcular(uint64_t cuentas) const {
    int r[10];
    int numeros = 0, mayor = 0, ocupados = 0, suma = 0;
    unsigned fuera = 0;  // digits whose count is not allowed
    for (int d = 0; d <= 9; ++d) {
        // Unpacks the prefix's ten 3-bit digit counts; fuera collects the digits whose current
        // count is already refused.
        r[d] = static_cast<int>((cuentas >> (3 * d)) & 7);
        numeros += r[d];
        mayor = std::max(mayor, r[d]);
        ocupados += r[d] > 0;
        suma += d * r[d];
        if (!((permitidos_[d] >> r[d]) & 1)) fuera |= 1u << d;
    }
    uint64_t rechazos = 0;
    // The shape tables assume exactly four counted numbers, so otherwise each digit is tried by
    // raising its count and running the full check.
    if (numeros != 4) {  // a prefix with numbers out of the game: the long way
        for (int d = 0; d <= 9; ++d) {
            ++r[d];
            if (Rechaza(r)) rechazos |= detalle::kTerminados[d];
            --r[d];
        }
        return rechazos;
    }
    const auto& figura = figuraTras_[Forma(mayor, ocupados)];
    for (int d = 0; d <= 9; ++d) {
        // A last number ending in d raises r[d] by one. Every other digit must already be allowed
        // and d's new count must be allowed too; with suma 10 and sumaMaxima_ 12, the digits 3..9
        // are rejected.
        const bool rechaza = figura[r[d]] || suma + d < sumaMinima_ || suma + d > sumaMaxima_ ||
                             (fuera & ~(1u << d)) || !((permitidos_[d] >> (r[d] + 1)) & 1);
        if (rechaza) rechazos |= detalle::kTerminados[d];
    }
    return rechazos;
}

PruebaPosiciones::PruebaPosiciones(const ConfiguracionFiltros& c) {
    for (int p = 0; p < 5; ++p) {
        const auto& bola = c.Posiciones[p + 1];
        if (!EnUso(bola, 1)) {
            permitidos_[p] = ~uint64_t{0};
            continue;
        }
        puede_ = true;
        // Index 0 of a ball's table is never read. Rechazos rejects every v when one of the first
        // four numbers misses its ball's mask.
        permitidos_[p] = NumerosQue([&](int v) { return bola[v] == 1; });
    }
}

}  // namespace zorvandia::filtros
