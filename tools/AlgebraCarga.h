// A system of bets loaded from an ASCII bet file, as the algebra and own
// systems hold it: the bets (7 bytes each, five numbers ascending and two
// stars, 0 and 0 without stars), their count and the numbers and stars that
// occur, with how often. Loading goes through the shared ASCII import.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Idioma.h"
#include "core/Plataforma.h"
#include "engine/Estrellas.h"

namespace zorvandia {

struct SistemaCargado {
    std::vector<uint8_t> apuestas;  // rows of kAnchoApuestaFinal bytes
    int32_t cantidad = 0;
    std::array<int32_t, kMaxNumeros + 1> ContadorNumeros{};      // 1..50: bets holding it
    std::array<int32_t, kMaxEstrellas + 1> ContadorEstrellas{};  // 1..11: times it occurs

    MarcasNumeros Numeros() const;
    MarcasEstrellas Estrellas() const;
    void Vaciar() { *this = SistemaCargado{}; }
};

// Imports the file into a system (with or without its stars). A failed import
// (its message already shown through the platform) gives an empty system.
// `progreso` gets the count read every 8000 bets.
SistemaCargado CargarSistema(const QString& ruta, bool conEstrellas, Idioma idioma,
                             Plataforma& plataforma,
                             const std::function<void(int32_t)>& progreso = {});

// "N Números" / "N Numbers" and "N Estrellas" / "N Stars": the panel titles.
QString TituloNumeros(int cantidad, Idioma idioma);
QString TituloEstrellas(int cantidad, Idioma idioma);

}  // namespace zorvandia
