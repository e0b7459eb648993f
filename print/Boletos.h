// Which slips a print job covers and which bets each slip carries: B bets a
// slip, N = bets / B rounded up slips; the checks of the slip boxes (messages
// 42, 46, 47, 48, 49) and of the margin boxes. Shared by the print window and
// the command line.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Idioma.h"
#include "core/Plataforma.h"

namespace zorvandia {

inline constexpr int kMaxApuestasPorBoleto = 5;

// Slips first..last (1-based) with `apuestasAntes` bets before the first.
struct TramoBoletos {
    int32_t primero = 1;
    int32_t ultimo = 1;
    int64_t apuestasAntes = 0;
    bool operator==(const TramoBoletos&) const = default;
};

// One slip of a job: its number and its bets, rows primera..primera+cuantas-1
// (1-based) of the bet list, in blocks 1..cuantas.
struct BoletoPlanificado {
    int32_t numero = 0;
    int64_t primera = 0;
    int cuantas = 0;
    bool operator==(const BoletoPlanificado&) const = default;
};

// N: slips needed for the bets at B bets a slip (0 without bets).
int32_t NumeroBoletos(int64_t apuestas, int apuestasPorBoleto);

// The slips of the range with the bets each one carries; a slip past the last
// bet carries none.
std::vector<BoletoPlanificado> PlanificarBoletos(const TramoBoletos& tramo, int apuestasPorBoleto,
                                                 int64_t apuestas);

enum class ModoBoletos { Todos, Intervalo, Uno };
enum class CampoBoleto { Ninguno, Primero, Numero };

// A refused range: the message to show (error icon) and the box to focus,
// with its text selected when `seleccionar`.
struct RechazoTramo {
    QString mensaje;
    CampoBoleto foco = CampoBoleto::Ninguno;
    bool seleccionar = false;
};

// The texts of the slip boxes as typed.
struct TextosBoletos {
    QString primero = QStringLiteral("1");
    QString ultimo = QStringLiteral("1");
    QString numero = QStringLiteral("1");
};

// Checks the range of an interval (47 when a box is empty, 46 + N when not
// 1 <= first <= last <= N) or of one slip (42 + N when not 1 <= n <= N).
// Returns the range or fills `rechazo`.
std::optional<TramoBoletos> TramoIntervalo(const TextosBoletos& textos, int32_t boletos,
                                           int apuestasPorBoleto, Idioma idioma,
                                           RechazoTramo& rechazo);
std::optional<TramoBoletos> TramoUnBoleto(const TextosBoletos& textos, int32_t boletos,
                                          int apuestasPorBoleto, Idioma idioma,
                                          RechazoTramo& rechazo);

// The range of the mode without asking anything: all slips, or the checked
// interval or slip (empty with `rechazo` filled when refused).
std::optional<TramoBoletos> TramoDeModo(ModoBoletos modo, const TextosBoletos& textos,
                                        int32_t boletos, int apuestasPorBoleto, Idioma idioma,
                                        RechazoTramo& rechazo);

// The range to print for the mode: all slips after a Yes to Msj::ImprimirTodosLosBoletos, or the
// checked interval or slip (the refusal shown with the error icon). Empty when
// nothing is to be printed; `foco` then names the box to focus.
std::optional<TramoBoletos> PedirTramo(ModoBoletos modo, const TextosBoletos& textos,
                                       int32_t boletos, int apuestasPorBoleto, Idioma idioma,
                                       Plataforma& plataforma, RechazoTramo& rechazo);

// The next-slip button: the text of the one-slip box becomes n + 1 when
// 1 <= n < N; otherwise Msj::NoHaySiguienteBoleto (error icon) and nothing.
std::optional<QString> SiguienteBoleto(const QString& numero, int32_t boletos, Idioma idioma,
                                       Plataforma& plataforma);

// A margin box: "1000" when blank or not a whole number, the text otherwise.
QString ValidarMargen(const QString& texto);
// The margin's value once validated.
int32_t ValorMargen(const QString& texto);

}  // namespace zorvandia
