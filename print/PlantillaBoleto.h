// A slip model as data: the size of the slip image, the number and star boxes
// of its five bet blocks, the reader-mark places and which of them are inked,
// the squares, the header boxes and the texts that name the model, all in
// twips from the slip's top-left corner. The built-in models 820 and 830 are
// read from the program's resources; a user's models from JSON files in the
// program's folder (docs/slip-model.md).
#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/Idioma.h"

namespace zorvandia {

// The built-in models: 820 (one draw) and 830 (Tuesday and Friday).
enum class ModeloBoleto { Sorteo820 = 0, MartesViernes830 = 1 };

inline constexpr int kBloquesPlantilla = 5;       // bet blocks of a slip
inline constexpr int kMaxCajasEstrella = 12;      // the most star boxes a block may have
inline constexpr int kMarcasLector = 10;          // reader-mark places of the built-in models
inline constexpr int kMaxMarcasPlantilla = 16;    // reader-mark places a model may list
inline constexpr int kMaxCuadradosPlantilla = 8;  // squares a model may list

struct PlantillaBoleto {
    QString id;      // "820", "830" or a user file's name without ".json"
    QString nombre;  // the print window's list text: "España: Un sorteo 820"
    QString codigo;  // the header's model box: "D-820"
    QString banner;  // the print window's banner text
    uint32_t fondoBanner = 0xFFFFFF, letraBanner = 0x000000;  // 0xRRGGBB
    int ancho = 0, alto = 0;                                  // the slip image
    // numeros[b][n - 1]: number n of block b (0-based); estrellas the same.
    std::vector<std::vector<QRect>> numeros, estrellas;
    std::vector<QRect> marcas;    // every reader-mark place
    std::vector<int> entintadas;  // the places inked (1-based)
    std::vector<QRect> cuadrados;
    QRect cabeceraNombre, cabeceraBoleto, cabeceraWeb, cabeceraModelo;
    bool incorporada = false;

    // The box of number `n` / star `s` in block `bloque` (1-based); none when
    // the model has no such box.
    std::optional<QRect> CajaNumero(int bloque, int n) const;
    std::optional<QRect> CajaEstrella(int bloque, int s) const;
};

using RefPlantilla = std::shared_ptr<const PlantillaBoleto>;

// One of the built-in models, read once from the resources.
const RefPlantilla& PlantillaIncorporada(ModeloBoleto modelo);

// The model a job prints with: a built-in one (the default, 820) or a loaded
// one. Never empty.
class ModeloImpreso {
  public:
    ModeloImpreso(ModeloBoleto modelo = ModeloBoleto::Sorteo820)  // NOLINT: implicit on purpose
        : plantilla_(PlantillaIncorporada(modelo)) {}
    explicit ModeloImpreso(RefPlantilla plantilla) : plantilla_(std::move(plantilla)) {}
    const PlantillaBoleto& operator*() const { return *plantilla_; }
    const PlantillaBoleto* operator->() const { return plantilla_.get(); }

  private:
    RefPlantilla plantilla_;
};

// A bet's number or star that the model has no box for.
struct FaltaCaja {
    int64_t apuesta = 0;  // 1-based row of the bet list
    bool estrella = false;
    int valor = 0;
};

// The first mark of the bets (7 bytes a bet, the first being row
// `primeraFila`, block by block as the slip places them: `porBoleto` bets a
// slip) without a box on the model; stars only when `estrellas`. A 0 is no
// mark.
std::optional<FaltaCaja> PrimeraSinCaja(const PlantillaBoleto& plantilla,
                                        std::span<const uint8_t> apuestas, int64_t primeraFila,
                                        int porBoleto, bool estrellas);

// "La apuesta 3 tiene la estrella 12 y el modelo de boleto 820 no tiene
// casilla para ella." / "Bet 3 has star 12 and slip model 820 has no box for it."
QString TextoFaltaCaja(const FaltaCaja& falta, const QString& modelo, Idioma idioma);

}  // namespace zorvandia
