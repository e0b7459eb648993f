/*
 * Checks and carries out a request to generate bets from marked numbers and stars.
 * ComprobarGenerador validates the counts and returns a message with its icon, or an empty message
 * when the request is valid. GenerarApuestas runs that check first, then lists every 5-combination
 * of the marked positions and partially shuffles their indices to pick the requested number in
 * random order. Each pick is written as five numbers followed by the marked stars. Progress
 * reaches 0.5 after the listing and rises to 1 over the writing, with yields along the way.
 */
#include "tools/Generador.h"

#include <algorithm>
#include <limits>

#include "core/Combinatoria.h"
#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString TextoNumerosMarcados(int n, Idioma idioma) {
    return QString::number(n) + En(idioma).translate("Generador", " Números");
}

QString TextoApuestasIniciales(int n, Idioma idioma, const QLocale& locale) {
    return FormatoEntero(COMBINAT(static_cast<int16_t>(n), kAnchoApuesta), locale) +
           En(idioma).translate("Generador", " Apuestas");
}

namespace {

// The count typed, or -1 when it is empty or not a number. A whole number
// too large to hold is larger than any system, and is refused as such.
long long Cantidad(const QString& texto) {
    const QString limpio = texto.trimmed();
    bool ok = false;
    // Fails for an empty string, for non-digits and for digit runs too long for a long long; the
    // check below tells the last case apart.
    const long long v = limpio.toLongLong(&ok);
    if (ok) return v;
    const bool cifras = !limpio.isEmpty() && std::all_of(limpio.begin(), limpio.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    // Twenty nines give the maximum and fail the check against the total, while "abc" or "" give
    // -1 and fail the at-least-one check.
    return cifras ? std::numeric_limits<long long>::max() : -1;
}

}  // namespace

QString ComprobarGenerador(const PeticionGenerador& p, Idioma idioma, Icono& icono) {
    icono = Icono::Aviso;
    // The checks run in order: at least five numbers, a count of at least one, the star count,
    // then the count against the system. The first failure sets the message, and only the two
    // count failures use the error icon.
    if (p.numeros.count() < kAnchoApuesta) return Mensaje(Msj::MinimoCincoNumeros, idioma);
    if (Cantidad(p.cantidad) < 1) {
        icono = Icono::Error;
        return Mensaje(Msj::ApuestasAGenerarCero, idioma);
    }
    if (p.estrellas.count() != kEstrellasApuesta) return Mensaje(Msj::SoloDosEstrellas, idioma);
    const int32_t total = COMBINAT(static_cast<int16_t>(p.numeros.count()), kAnchoApuesta);
    if (Cantidad(p.cantidad) > total) {
        icono = Icono::Error;
        return Mensaje(Msj::ApuestasAGenerarMasQueTotal, idioma) + QString::number(total) +
               Mensaje(Msj::CierreApuestasTotal, idioma);
    }
    return {};
}

ResultadoGenerador GenerarApuestas(const PeticionGenerador& p, Idioma idioma, Aleatorio& aleatorio,
                                   const std::function<void()>& ceder,
                                   const std::function<void(double)>& progreso) {
    ResultadoGenerador r;
    r.mensaje = ComprobarGenerador(p, idioma, r.icono);
    if (!r.mensaje.isEmpty()) return r;

    std::vector<uint8_t> marcados, estrellas;
    for (size_t i = 0; i < p.numeros.size(); ++i)
        if (p.numeros.test(i)) marcados.push_back(static_cast<uint8_t>(i + 1));
    for (size_t i = 0; i < static_cast<size_t>(NumEstrellas()); ++i)
        if (p.estrellas.test(i)) estrellas.push_back(static_cast<uint8_t>(i + 1));
    const auto n = static_cast<int16_t>(marcados.size());
    // The check above limits the count to the int32_t total, so the narrowing keeps its value.
    const auto pedidas = static_cast<int32_t>(Cantidad(p.cantidad));

    // Every combination of positions 1..n in lexicographic order.
    std::vector<uint8_t> tabla;
    const int32_t total = GenerarCombinaciones(n, kAnchoApuesta, kAnchoApuesta, tabla, ceder);
    if (progreso) progreso(0.5);

    // The drawing order: a uniform pick of `pedidas` combinations in random order.
    std::vector<int32_t> orden(static_cast<size_t>(total));
    for (int32_t i = 0; i < total; ++i) orden[static_cast<size_t>(i)] = i;
    // Only the first `pedidas` entries of orden are read below, so only that prefix needs to be
    // shuffled.
    aleatorio.MezclaParcial(std::span<int32_t>(orden), static_cast<size_t>(pedidas));

    r.apuestas.resize(static_cast<size_t>(pedidas) * kAnchoApuestaFinal);
    for (int32_t k = 0; k < pedidas; ++k) {
        const uint8_t* posiciones =
            &tabla[static_cast<size_t>(orden[static_cast<size_t>(k)]) * kAnchoApuesta];
        uint8_t* a = &r.apuestas[static_cast<size_t>(k) * kAnchoApuestaFinal];
        // The table holds 1-based positions into marcados, hence the -1. Position 3 with marcados
        // {4, 9, 17, ...} gives 17.
        for (int j = 0; j < kAnchoApuesta; ++j) a[j] = marcados[posiciones[j] - 1u];
        // Every bet gets the same marked stars after its five numbers; the check guaranteed
        // exactly kEstrellasApuesta of them.
        std::copy_n(estrellas.begin(), kEstrellasApuesta, a + kAnchoApuesta);
        // Progress and a yield happen once every kCesionGenerador bets, not after each bet.
        if ((k + 1) % kCesionGenerador == 0) {
            if (progreso) progreso(0.5 + 0.5 * (k + 1) / pedidas);
            if (ceder) ceder();
        }
    }
    if (progreso) progreso(1.0);
    r.hecho = true;
    return r;
}

}  // namespace zorvandia
