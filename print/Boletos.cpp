/*
 * Splits a run of bets into slips that each hold a fixed number of bets, and turns the slip boxes
 * into a range of slips. PedirTramo is the entry point: it asks before printing all slips, picks
 * the range by mode through TramoDeModo and shows any rejection. The range's apuestasAntes, the
 * count of bets before its first slip, feeds PlanificarBoletos, which lists each slip with its
 * first bet and its bet count.
 */
#include "print/Boletos.h"

#include <algorithm>

#include "core/Mensajes.h"
#include "print/ConfiguracionImpresion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

int32_t NumeroBoletos(int64_t apuestas, int apuestasPorBoleto) {
    if (apuestas <= 0 || apuestasPorBoleto <= 0) return 0;
    // This is ceiling division: 23 bets at 5 per slip gives (23 + 4) / 5 = 5 slips.
    return static_cast<int32_t>((apuestas + apuestasPorBoleto - 1) / apuestasPorBoleto);
}

std::vector<BoletoPlanificado> PlanificarBoletos(const TramoBoletos& tramo, int apuestasPorBoleto,
                                                 int64_t apuestas) {
    std::vector<BoletoPlanificado> plan;
    int64_t antes = tramo.apuestasAntes;
    for (int32_t i = tramo.primero; i <= tramo.ultimo; ++i) {
        // Slips past the last bet get 0 bets rather than a negative count; for 23 bets at 5 per
        // slip, slip 5 starts after 20 bets and holds min(5, 3) = 3.
        const int64_t restantes = std::max<int64_t>(0, apuestas - antes);
        const int cuantas = static_cast<int>(std::min<int64_t>(apuestasPorBoleto, restantes));
        // The first bet is 1-based, one past the bets that come before the slip.
        plan.push_back({i, antes + 1, cuantas});
        antes += apuestasPorBoleto;
    }
    return plan;
}

namespace {

// A slip box's number; empty when the box is empty or holds no number.
std::optional<int64_t> NumeroDeCaja(const QString& texto) {
    bool ok = false;
    // Surrounding spaces are dropped before parsing; any text that is not a whole number gives an
    // empty result.
    const qlonglong valor = texto.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return valor;
}

QString FueraDeRango(Msj mensaje, int32_t boletos, Idioma idioma) {
    return Mensaje(mensaje, idioma) + QString::number(boletos);
}

}  // namespace

std::optional<TramoBoletos> TramoIntervalo(const TextosBoletos& textos, int32_t boletos,
                                           int apuestasPorBoleto, Idioma idioma,
                                           RechazoTramo& rechazo) {
    if (textos.primero.isEmpty() || textos.ultimo.isEmpty()) {
        rechazo = {Mensaje(Msj::IntervaloBoletosVacio, idioma), CampoBoleto::Primero, false};
        return std::nullopt;
    }
    const auto primero = NumeroDeCaja(textos.primero);
    const auto ultimo = NumeroDeCaja(textos.ultimo);
    // An unparsable box, a last slip past the count, a first slip below 1 and a reversed range all
    // give the same rejection, whose message ends with the slip count.
    if (!primero || !ultimo || *ultimo > boletos || *primero < 1 || *ultimo < *primero) {
        rechazo = {FueraDeRango(Msj::IntervaloBoletosFueraDeRango, boletos, idioma),
                   CampoBoleto::Primero, true};
        return std::nullopt;
    }
    return TramoBoletos{static_cast<int32_t>(*primero), static_cast<int32_t>(*ultimo),
                        (*primero - 1) * apuestasPorBoleto};
}

std::optional<TramoBoletos> TramoUnBoleto(const TextosBoletos& textos, int32_t boletos,
                                          int apuestasPorBoleto, Idioma idioma,
                                          RechazoTramo& rechazo) {
    const auto numero = NumeroDeCaja(textos.numero);
    if (!numero || *numero > boletos || *numero < 1) {
        rechazo = {FueraDeRango(Msj::BoletoFueraDeRango, boletos, idioma), CampoBoleto::Numero,
                   true};
        return std::nullopt;
    }
    const auto n = static_cast<int32_t>(*numero);
    return TramoBoletos{n, n, (*numero - 1) * apuestasPorBoleto};
}

std::optional<TramoBoletos> TramoDeModo(ModoBoletos modo, const TextosBoletos& textos,
                                        int32_t boletos, int apuestasPorBoleto, Idioma idioma,
                                        RechazoTramo& rechazo) {
    // rechazo is reset first, so a mode that passes leaves it empty.
    rechazo = {};
    switch (modo) {
        case ModoBoletos::Todos:
            return TramoBoletos{1, boletos, 0};
        case ModoBoletos::Intervalo:
            return TramoIntervalo(textos, boletos, apuestasPorBoleto, idioma, rechazo);
        case ModoBoletos::Uno:
            return TramoUnBoleto(textos, boletos, apuestasPorBoleto, idioma, rechazo);
    }
    return std::nullopt;
}

std::optional<TramoBoletos> PedirTramo(ModoBoletos modo, const TextosBoletos& textos,
                                       int32_t boletos, int apuestasPorBoleto, Idioma idioma,
                                       Plataforma& plataforma, RechazoTramo& rechazo) {
    rechazo = {};
    // Only the all-slips mode asks first; any answer other than yes returns empty, with no error
    // shown and rechazo left empty.
    if (modo == ModoBoletos::Todos &&
        plataforma.MostrarMensaje(Mensaje(Msj::ImprimirTodosLosBoletos, idioma), Icono::Pregunta) !=
            Respuesta::Si)
        return std::nullopt;
    const auto tramo = TramoDeModo(modo, textos, boletos, apuestasPorBoleto, idioma, rechazo);
    if (!tramo) plataforma.MostrarMensaje(rechazo.mensaje, Icono::Error);
    return tramo;
}

std::optional<QString> SiguienteBoleto(const QString& numero, int32_t boletos, Idioma idioma,
                                       Plataforma& plataforma) {
    const auto n = NumeroDeCaja(numero);
    // A next number is given only when the current one runs from 1 up to one below the slip count;
    // with 5 slips, 4 gives "5" and 5 shows the error.
    if (!numero.isEmpty() && n && *n >= 1 && *n < boletos) return QString::number(*n + 1);
    plataforma.MostrarMensaje(Mensaje(Msj::NoHaySiguienteBoleto, idioma), Icono::Error);
    return std::nullopt;
}

QString ValidarMargen(const QString& texto) {
    bool ok = false;
    texto.trimmed().toInt(&ok);
    // Text that is not a whole number falls back to kMargenPorDefecto; a valid number comes back
    // trimmed.
    return ok ? texto.trimmed() : QString::number(kMargenPorDefecto);
}

int32_t ValorMargen(const QString& texto) {
    return ValidarMargen(texto).toInt();
}

}  // namespace zorvandia
