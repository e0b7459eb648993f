/*
 * Combines systems of bets stored as flat byte tables, one row of kFila bytes per bet, with the
 * five numbers first and the stars at bytes 5 and 6. ComprobarAlgebra checks the bet counts and
 * the marked stars, OperarSistemas builds the numbers of the result, and PonerEstrellasResultado
 * then fills in the star columns, so a caller goes through the three in that order. Presence tests
 * use one flag per possible combination, indexed by Rango, instead of comparing rows with each
 * other.
 */
#include "tools/Algebra.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/Combinatoria.h"
#include "files/ImportarASCII.h"

namespace zorvandia {

namespace {

constexpr size_t kFila = kAnchoApuestaFinal;

size_t Filas(const std::vector<uint8_t>& sistema) {
    // Integer division, so a trailing partial row is ignored.
    return sistema.size() / kFila;
}

// Index of a bet's five numbers among all combinations of 50 taken 5 (0-based).
size_t Rango(const uint8_t* apuesta) {
    // RangoCincoDeCincuenta's rank starts at 1; subtracting one makes it an index into the flag
    // vectors of kMaxApuestasImportadas entries, which are indexed without a bounds check.
    return static_cast<size_t>(RangoCincoDeCincuenta(apuesta) - 1);
}

// One flag per possible bet: the bets of a system.
std::vector<bool> Presentes(const std::vector<uint8_t>& sistema) {
    // A bet repeated in the system sets the same flag again, so repeats count once.
    std::vector<bool> presentes(kMaxApuestasImportadas, false);
    for (size_t f = 0; f < Filas(sistema); ++f) presentes[Rango(&sistema[f * kFila])] = true;
    return presentes;
}

// Appends bets (five numbers, stars 0) to a table sized once for the most it
// can receive.
class Escritor {
  public:
    // The table is zero-filled and never grows: Anadir writes past no bound check, so the caller
    // must size it for the most rows it can add.
    explicit Escritor(size_t maxFilas) : tabla_(maxFilas * kFila, 0) {}
    void Anadir(const uint8_t* apuesta) {
        // Only kAnchoApuesta bytes are copied, so the star bytes of every added row stay 0.
        std::copy_n(apuesta, kAnchoApuesta, &tabla_[filas_ * kFila]);
        ++filas_;
    }
    // Rvalue-qualified, so it is called as std::move(x).Tabla(); it cuts the table to the rows
    // written and hands the buffer over.
    std::vector<uint8_t> Tabla() && {
        tabla_.resize(filas_ * kFila);
        return std::move(tabla_);
    }

  private:
    std::vector<uint8_t> tabla_;
    size_t filas_ = 0;
};

// The five numbers packed so that comparing keys compares bets lexicographically.
uint32_t Clave(const uint8_t* a) {
    uint32_t c = 0;
    // Six bits per number with the first number in the highest bits makes key order match row
    // order. For example, 1 2 3 4 5 packs to 17314053.
    for (int j = 0; j < kAnchoApuesta; ++j) c = (c << 6) | a[j];
    return c;
}

std::vector<uint8_t> Ordenar(const std::vector<uint8_t>& sistema, bool descendente) {
    std::vector<uint32_t> claves(Filas(sistema));
    for (size_t f = 0; f < claves.size(); ++f) claves[f] = Clave(&sistema[f * kFila]);
    // Only the keys are sorted, so the input's stars are dropped (result stars are 0) and
    // duplicate bets are kept.
    if (descendente)
        std::sort(claves.begin(), claves.end(), std::greater<>());
    else
        std::sort(claves.begin(), claves.end());
    std::vector<uint8_t> resultado(claves.size() * kFila, 0);
    for (size_t f = 0; f < claves.size(); ++f)
        for (int j = 0; j < kAnchoApuesta; ++j)
            resultado[f * kFila + static_cast<size_t>(j)] =
                static_cast<uint8_t>((claves[f] >> (6 * (kAnchoApuesta - 1 - j))) & 63u);
    return resultado;
}

// The bets of `sistema` (in order) that are in `otro` (enOtro) or are not.
std::vector<uint8_t> Filtrar(const std::vector<uint8_t>& sistema, const std::vector<bool>& otro,
                             bool enOtro) {
    Escritor resultado(Filas(sistema));
    for (size_t f = 0; f < Filas(sistema); ++f) {
        const uint8_t* a = &sistema[f * kFila];
        // With enOtro true, only bets present in the other system survive (intersection); with
        // false, only absent ones (subtraction). The order and repeats of sistema stay as they
        // are.
        if (otro[Rango(a)] == enOtro) resultado.Anadir(a);
    }
    return std::move(resultado).Tabla();
}

std::vector<uint8_t> SumarSinRepetidas(const std::vector<uint8_t>& s1,
                                       const std::vector<uint8_t>& s2) {
    std::vector<bool> vistas(kMaxApuestasImportadas, false);
    Escritor resultado(Filas(s1) + Filas(s2));
    for (const auto* s : {&s1, &s2})
        for (size_t f = 0; f < Filas(*s); ++f) {
            const uint8_t* a = &(*s)[f * kFila];
            const size_t r = Rango(a);
            // The first occurrence wins, scanning s1 and then s2, so repeats inside s1 are also
            // dropped.
            if (vistas[r]) continue;
            vistas[r] = true;
            resultado.Anadir(a);
        }
    return std::move(resultado).Tabla();
}

// Plain concatenation that keeps duplicates; stars become 0 because Anadir copies only the
// numbers.
std::vector<uint8_t> Sumar(const std::vector<uint8_t>& s1, const std::vector<uint8_t>& s2) {
    Escritor resultado(Filas(s1) + Filas(s2));
    for (const auto* s : {&s1, &s2})
        for (size_t f = 0; f < Filas(*s); ++f) resultado.Anadir(&(*s)[f * kFila]);
    return std::move(resultado).Tabla();
}

}  // namespace

Msj ComprobarAlgebra(OperacionAlgebra operacion, int32_t apuestas1, int32_t apuestas2,
                     ReglaEstrellas regla, const MarcasEstrellas& estrellas) {
    // The first system is checked first, so two empty systems report SistemaUnoVacio; sorting
    // needs only the first system.
    if (apuestas1 <= 0) return Msj::SistemaUnoVacio;
    if (operacion != OperacionAlgebra::Ordenar && apuestas2 <= 0) return Msj::SistemaDosVacio;
    const size_t marcadas = estrellas.count();
    // DosFijas needs exactly two marked stars, AlAzar at least two, and SinEstrellas none. For
    // example, three marked under DosFijas gives MasDeDosEstrellas.
    switch (regla) {
        case ReglaEstrellas::DosFijas:
            if (marcadas > 2) return Msj::MasDeDosEstrellas;
            if (marcadas < 2) return Msj::SeleccionarMinimoDosEstrellas;
            break;
        case ReglaEstrellas::AlAzar:
            if (marcadas < 2) return Msj::SeleccionarMinimoDosEstrellas;
            break;
        case ReglaEstrellas::SinEstrellas:
            if (marcadas > 0) return Msj::SeleccionarCeroEstrellas;
            break;
    }
    return Msj::Ninguno;
}

std::vector<uint8_t> OperarSistemas(OperacionAlgebra operacion, bool descendente,
                                    const std::vector<uint8_t>& sistema1,
                                    const std::vector<uint8_t>& sistema2) {
    switch (operacion) {
        case OperacionAlgebra::Ordenar:
            return Ordenar(sistema1, descendente);
        case OperacionAlgebra::Sumar:
            return Sumar(sistema1, sistema2);
        case OperacionAlgebra::SumarSinRepetidas:
            return SumarSinRepetidas(sistema1, sistema2);
        case OperacionAlgebra::Interseccion:
            return Filtrar(sistema1, Presentes(sistema2), true);
        case OperacionAlgebra::Restar:
            return Filtrar(sistema1, Presentes(sistema2), false);
    }
    // Reached only for an operation value outside the listed enumerators; it returns an empty
    // table.
    return {};
}

void PonerEstrellasResultado(std::vector<uint8_t>& resultado, ReglaEstrellas regla,
                             const MarcasEstrellas& estrellas, Aleatorio& aleatorio) {
    // lista collects the marked stars as 1-based numbers in ascending order; n counts them.
    std::array<uint8_t, kMaxEstrellas> lista{};
    int32_t n = 0;
    for (int e = 1; e <= kMaxEstrellas; ++e)
        if (estrellas.test(static_cast<size_t>(e - 1)))
            lista[static_cast<size_t>(n++)] = static_cast<uint8_t>(e);
    for (size_t f = 0; f < Filas(resultado); ++f) {
        uint8_t* a = &resultado[f * kFila];
        // With fewer than two marked, stars are zeroed under every rule, although ComprobarAlgebra
        // rejects that case beforehand.
        if (regla == ReglaEstrellas::SinEstrellas || n < 2) {
            a[5] = a[6] = 0;
            continue;
        }
        // Under AlAzar the list is reshuffled for each row before its first two entries are taken;
        // under DosFijas the list holds exactly the two marked stars, so every row gets them.
        if (regla == ReglaEstrellas::AlAzar)
            aleatorio.MezclaParcial(std::span<uint8_t>(lista.data(), static_cast<size_t>(n)), 2);
        // For marked stars 3 and 8 the row stores 3 at byte 5 and 8 at byte 6, smaller first,
        // whatever order the shuffle left.
        a[5] = std::min(lista[0], lista[1]);
        a[6] = std::max(lista[0], lista[1]);
    }
}

}  // namespace zorvandia
