// Fixtures of the filter tests: a total system built from explicit bets (as
// real numbers), and a platform that records progress texts and yields in the
// order they come.
#pragma once

#include <QStringList>
#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "core/Estado.h"
#include "core/PlataformaGrabadora.h"

namespace zorvandia::prueba {

using Numeros = std::array<int, 5>;

// The state of a calculation over these bets: NumerosBase is every number used,
// ascending, and each bet becomes its five indices, as the driver leaves them.
inline Estado EstadoConApuestas(const std::vector<Numeros>& apuestas) {
    Estado e;
    std::set<int> usados;
    for (const Numeros& a : apuestas) usados.insert(a.begin(), a.end());
    e.NumerosBase.assign(usados.begin(), usados.end());
    e.NumNumeros = static_cast<int16_t>(e.NumerosBase.size());
    for (const Numeros& a : apuestas)
        for (int v : a) {
            const auto i = std::find(e.NumerosBase.begin(), e.NumerosBase.end(), v);
            e.ApuestasTotales.push_back(static_cast<uint8_t>(i - e.NumerosBase.begin() + 1));
        }
    e.NumApuestasTotales = static_cast<int32_t>(apuestas.size());
    e.ApuestaEliminada.assign(apuestas.size(), 0);
    return e;
}

// Records texts and yields in one sequence; a yield shows as "·".
class PlataformaSecuencia : public PlataformaGrabadora {
  public:
    QStringList secuencia;
    void TextoProgreso(const QString& texto) override {
        secuencia.append(texto);
        PlataformaGrabadora::TextoProgreso(texto);
    }
    void Ceder() override {
        secuencia.append(QStringLiteral("·"));
        PlataformaGrabadora::Ceder();
    }
};

}  // namespace zorvandia::prueba
