// The random bet generator: N different bets drawn at random from all
// 5-number combinations of the marked numbers, every bet with the two marked
// stars. Refusals are checked in a fixed order: fewer than 5 numbers (message
// 9), a count that is empty or below 1 (15), stars other than 2 (17), more
// bets asked than the system holds (18, the total, 19).
#pragma once

#include <QLocale>
#include <QString>
#include <bitset>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Aleatorio.h"
#include "core/Idioma.h"
#include "core/Juego.h"
#include "core/Plataforma.h"
#include "tools/SistemasPropios.h"  // NumerosAlAzar, shared with own systems

namespace zorvandia {

inline constexpr int32_t kCesionGenerador = 500;  // bets between two yields

struct PeticionGenerador {
    MarcasNumeros numeros;
    MarcasEstrellas estrellas;
    QString cantidad;  // the count as typed
};

struct ResultadoGenerador {
    bool hecho = false;
    QString mensaje;  // the refusal, empty when done
    Icono icono = Icono::Aviso;
    std::vector<uint8_t> apuestas;  // rows of final bets, in drawing order
};

// "n Números" / "n Numbers" and "C(n,5) Apuestas" / "... Tickets" of the labels.
QString TextoNumerosMarcados(int n, Idioma idioma);
QString TextoApuestasIniciales(int n, Idioma idioma, const QLocale& locale);

// The refusal of a request, checked in order, or an empty text.
QString ComprobarGenerador(const PeticionGenerador& p, Idioma idioma, Icono& icono);

// Generates the bets, or refuses with the message (not shown: the caller
// shows it). `ceder` runs every 500 bets drawn and during the enumeration;
// `progreso` gets the fraction done (0..1). The caller seeds `aleatorio` (the
// window from the clock, the command line from --seed).
ResultadoGenerador GenerarApuestas(const PeticionGenerador& p, Idioma idioma, Aleatorio& aleatorio,
                                   const std::function<void()>& ceder = {},
                                   const std::function<void(double)>& progreso = {});

}  // namespace zorvandia
