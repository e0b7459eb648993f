// What `zorvandia-cli calc` and `report` work on: the program state, what the
// options asked for and the platform whose messages go to stderr.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "cli/PlataformaCli.h"
#include "engine/Calculo.h"

namespace zorvandia::cli {

struct PeticionCalc {
    EntradaCalculo entrada;  // marks, origin, reduction options, star mode
    std::optional<long long> maxCiclos;
    std::optional<double> segundos;
    QString salida;                        // --out FILE
    std::optional<double> optimizar;       // --optimize SECONDS
    std::optional<long long> movimientos;  // --moves N, the optimizer's move budget
    bool segundosCPU = false;              // --cpu-seconds: SECONDS of CPU per chain
    uint32_t semilla = 1234;               // --seed X, of the optimizer
};

struct SesionCalc {
    Estado estado;
    PeticionCalc peticion;
    PlataformaCli plataforma;
};

}  // namespace zorvandia::cli
