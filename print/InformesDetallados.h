// The two detailed printed reports, built from plain data: the main window's
// final bets (title, date, the selection, counts and price, then the bets
// numbered) and the checker's checked bets (the winning combination and the
// prize summary on top, then every bet with its hits and prize category,
// prize rows marked).
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/Idioma.h"
#include "core/Juego.h"
#include "print/InformeImpreso.h"

namespace zorvandia {

struct DatosInformeApuestas {
    QString fecha;               // short date text
    QString seleccion;           // the main window's description of the selection
    std::vector<int> numeros;    // marked numbers
    std::vector<int> estrellas;  // marked stars
    int64_t iniciales = 0;
    int64_t condicionadas = 0;
    int64_t reducidas = 0;
    const std::vector<uint8_t>* apuestas = nullptr;  // final bets, 7 bytes a bet
};

struct DatosInformeEscrutinio {
    QString fecha;
    std::array<uint8_t, kAnchoApuestaFinal> ganadora{};  // five numbers, two stars
    const std::vector<uint8_t>* apuestas = nullptr;      // checked bets, 7 bytes a bet
    QString resumenPremios;                              // the checker's summary text
};

// "01 02 03 04 05 + 06 07" (the stars left out when both are 0).
QString TextoApuesta(const uint8_t* apuesta);

// The prize category of a bet with these hits, 1 (5+2) .. 13 (2+0), in the
// checker's order of categories; 0 when the bet wins nothing.
int NumeroCategoriaPremio(int aciertosNumeros, int aciertosEstrellas);

InformeImpreso InformeApuestasFinales(const DatosInformeApuestas& datos, Idioma idioma,
                                      const QLocale& locale);
InformeImpreso InformeEscrutinio(const DatosInformeEscrutinio& datos, Idioma idioma);

}  // namespace zorvandia
